// HeldObject<T>: a per-screen registry of the live instances of T. T derives
// from HeldObject<T>; every instance registers in the registry of the object
// database that is current when it registers, so that code can visit all live
// customers, goods containers, clickables or sprite types of one screen
// without a list of its own.
//
// Rules callers rely on:
// - Registries are keyed by the database's id (ObjectDatabase::GetId), never
//   by its address, and a database's set is dropped when the database is
//   destroyed; an instance still registered there then simply finds its set
//   gone when it unregisters. With no current database an instance registers
//   under "no database" (id 0), which is never dropped.
// - The registry of each T has its own lock, so instances may register and
//   unregister from the loading thread while the user-interface thread visits.
//   Visits get a copy of the set (ordered by address) and hold no lock while
//   the caller walks it; the copy does not keep the instances alive.
// - Register() and CurrentRegistry() ask for the current database, which only
//   the user-interface thread may do (the current screen is its plain state).
//   Other threads register with RegisterIn and a database id taken on that
//   thread.
// - Nothing here throws except std::bad_alloc.
#pragma once

#include "Framework/ObjectDatabase.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace Quillbeck
{
template <typename T> class HeldObject
{
public:
    // Registers at once when registerNow is set.
    explicit HeldObject(bool registerNow = true)
    {
        if (registerNow)
            Register();
    }
    ~HeldObject() { Unregister(); }
    HeldObject(const HeldObject&) = delete;
    HeldObject& operator=(const HeldObject&) = delete;

    // Enters the instance in the registry of the current database; does
    // nothing when it is registered already. Asks for the current database,
    // so user-interface thread only.
    void Register()
    {
        if (IsRegistered())
            return;
        const Brantle::ObjectDatabase* current = Brantle::ObjectDatabase::GetCurrent();
        RegisterIn(current ? current->GetId() : 0);
    }

    // Enters the instance in the registry of the database with this id
    // (ObjectDatabase::GetId; 0: "no database"), whatever database is current.
    // Any thread: the loading thread registers with an id the user-interface
    // thread took when the load started. Does nothing when registered already.
    void RegisterIn(std::uint64_t databaseId)
    {
        Registry& registry = GetRegistry();
        const std::lock_guard<std::mutex> lock(registry.mutex);
        if (m_registered)
            return;
        m_owner = databaseId;
        registry.sets[m_owner].insert(this);
        m_registered = true;
    }

    // Leaves the owner's registry, whatever database is current now; does
    // nothing when not registered.
    void Unregister()
    {
        Registry& registry = GetRegistry();
        const std::lock_guard<std::mutex> lock(registry.mutex);
        if (!m_registered)
            return;
        const auto found = registry.sets.find(m_owner);
        if (found != registry.sets.end())
            found->second.erase(this);
        m_registered = false;
        m_owner = 0;
    }

    bool IsRegistered() const
    {
        Registry& registry = GetRegistry();
        const std::lock_guard<std::mutex> lock(registry.mutex);
        return m_registered;
    }
    // The id of the database whose registry holds the instance; 0 when not
    // registered or registered without a database.
    std::uint64_t GetOwnerId() const
    {
        Registry& registry = GetRegistry();
        const std::lock_guard<std::mutex> lock(registry.mutex);
        return m_owner;
    }

    // The live instances of the current database (of "no database" when none
    // is current).
    static std::vector<T*> CurrentRegistry()
    {
        const Brantle::ObjectDatabase* current = Brantle::ObjectDatabase::GetCurrent();
        return RegistryOfId(current ? current->GetId() : 0);
    }
    // The live instances of the database this instance registered in; empty
    // when it is not registered.
    std::vector<T*> OwnerRegistry() const
    {
        std::uint64_t owner = 0;
        {
            Registry& registry = GetRegistry();
            const std::lock_guard<std::mutex> lock(registry.mutex);
            if (!m_registered)
                return {};
            owner = m_owner;
        }
        return RegistryOfId(owner);
    }
    // The live instances of a database; null means "no database".
    static std::vector<T*> RegistryOf(const Brantle::ObjectDatabase* database)
    {
        return RegistryOfId(database ? database->GetId() : 0);
    }
    static std::vector<T*> RegistryOfId(std::uint64_t databaseId)
    {
        Registry& registry = GetRegistry();
        const std::lock_guard<std::mutex> lock(registry.mutex);
        std::vector<T*> instances;
        const auto found = registry.sets.find(databaseId);
        if (found == registry.sets.end())
            return instances;
        instances.reserve(found->second.size());
        // The base sits at a fixed offset inside T, so the set's order is T*'s order.
        for (HeldObject* held : found->second)
            instances.push_back(static_cast<T*>(held));
        return instances;
    }

    // How many databases have a set now (diagnostics: sets go with their databases).
    static std::size_t RegistryCount()
    {
        Registry& registry = GetRegistry();
        const std::lock_guard<std::mutex> lock(registry.mutex);
        return registry.sets.size();
    }

private:
    // The set holds the HeldObject base, not T*: the cast to T would be made on
    // an object still under construction when the base registers.
    struct Registry
    {
        std::mutex mutex;
        std::map<std::uint64_t, std::set<HeldObject*>> sets;
    };

    // Built on first use and never freed, so an instance destroyed during
    // static destruction can still unregister.
    static Registry& GetRegistry()
    {
        static Registry* registry = []
        {
            auto* created = new Registry;
            Brantle::ObjectDatabase::AddDestroyListener(&DropDatabase);
            return created;
        }();
        return *registry;
    }

    static void DropDatabase(std::uint64_t databaseId)
    {
        Registry& registry = GetRegistry();
        const std::lock_guard<std::mutex> lock(registry.mutex);
        registry.sets.erase(databaseId);
    }

    bool m_registered = false;
    std::uint64_t m_owner = 0;
};
} // namespace Quillbeck

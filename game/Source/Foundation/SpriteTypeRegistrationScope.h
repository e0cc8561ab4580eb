// Names the screen whose registry receives the sprite types built while the
// scope lives, on any thread. The loading screen opens one on the
// user-interface thread before it starts its loading thread and closes it
// after that thread has ended:
//
//     SpriteTypeRegistrationScope target(this);   // the loading screen's database
//     loader.Start(groups);
//     ... when loader.IsFinished(): loader.Join(), then the scope ends.
//
// The loading thread must not ask for the current screen (the user-interface
// thread changes it without a lock); with the scope it never needs to. Scopes
// nest: the end of one brings back the one it replaced. Open and close them
// on the user-interface thread.
#pragma once

#include <cstdint>
#include <optional>

namespace Brantle
{
class ObjectDatabase;
}

namespace Quillbeck
{
class SpriteTypeRegistrationScope
{
public:
    // Sprite types register with database (null: "no database") while the
    // scope lives. The database's id is taken now; it is not dereferenced later.
    explicit SpriteTypeRegistrationScope(const Brantle::ObjectDatabase* database);
    ~SpriteTypeRegistrationScope();
    SpriteTypeRegistrationScope(const SpriteTypeRegistrationScope&) = delete;
    SpriteTypeRegistrationScope& operator=(const SpriteTypeRegistrationScope&) = delete;

    // The id of the innermost live scope's database (0: "no database"); empty
    // when no scope is open. Any thread.
    static std::optional<std::uint64_t> GetTarget();

private:
    std::uint64_t m_previous;
};
} // namespace Quillbeck

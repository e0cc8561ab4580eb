/*
 * Shows a sprite type's current frame and sizes the object to it. Each constructor resolves the
 * sprite type, by pointer or by resource name (remembering a name that found nothing), and then
 * Init creates the own controller. Animation calls pass through RequireAnimation, which throws
 * before the controller is touched. After each change the object is resized. Update, Draw and
 * UpdateSize all read the frame from GetController, and DetachAll takes the own controller back
 * out of the database that holds it.
 */
#include "Foundation/AnimatedSpriteObject.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Foundation/AnimationController.h"
#include "Foundation/SpriteType.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourcePtr.h"

namespace Quillbeck
{
// The sprite type stays null, so the object draws nothing until SetSpriteType is called.
AnimatedSpriteObject::AnimatedSpriteObject()
{
    Init();
}

AnimatedSpriteObject::AnimatedSpriteObject(Brantle::InternedName name, float depth, SpriteType* spriteType)
    : MyMovingObject(name, depth), m_spriteType(spriteType)
{
    Init();
}

AnimatedSpriteObject::AnimatedSpriteObject(float depth, SpriteType* spriteType)
    : MyMovingObject(depth), m_spriteType(spriteType)
{
    Init();
}

AnimatedSpriteObject::AnimatedSpriteObject(Brantle::InternedName name, float depth,
                                           const std::string& spriteTypeName)
    : MyMovingObject(name, depth)
{
    m_spriteType = FindSpriteType(spriteTypeName);
    Init();
}

AnimatedSpriteObject::AnimatedSpriteObject(float depth, const std::string& spriteTypeName)
    : MyMovingObject(depth)
{
    m_spriteType = FindSpriteType(spriteTypeName);
    Init();
}

AnimatedSpriteObject::~AnimatedSpriteObject() = default;

void AnimatedSpriteObject::Init()
{
    // As a database object, the controller is stepped by that database. Its handle and the
    // database id are kept so that DetachAll can remove it later.
    m_ownController = new AnimationController();
    if (Brantle::ObjectDatabase* database = Brantle::ObjectDatabase::GetCurrent())
    {
        m_ownControllerHandle = database->AddObject(m_ownController);
        m_ownControllerDatabaseId = database->GetId();
    }
    else
        m_keptController.reset(m_ownController);
    m_useSharedController = false;
    // The bounds match frame 0 of a fresh controller from construction onward.
    UpdateSize();
}

SpriteType* AnimatedSpriteObject::FindSpriteType(const std::string& spriteTypeName)
{
    SpriteType* found = Brantle::ResourcePtr<SpriteType>(spriteTypeName).Get();
    // A found sprite type clears the remembered name. If "A" fails and then "B" is found, later
    // errors no longer mention "A".
    m_missingSpriteTypeName = found ? std::string() : spriteTypeName;
    return found;
}

const SpriteAnimation* AnimatedSpriteObject::RequireAnimation(const char* operation,
                                                              const std::string& name) const
{
    if (!m_spriteType)
    {
        std::string text = std::string("error in ") + operation + "(\"" + name + "\"): m_spriteType == NULL";
        if (!m_missingSpriteTypeName.empty())
            text += " (sprite type \"" + m_missingSpriteTypeName + "\" not found)";
        throw Brantle::engine_error(__FILE__, __LINE__, text);
    }
    // Lookup comes before any controller call, so a throw leaves the queue and size unchanged.
    const SpriteAnimation* animation = m_spriteType->FindAnimation(name);
    if (!animation)
        throw Brantle::engine_error(__FILE__, __LINE__,
                                    "SpriteType \"" + m_spriteType->GetName() +
                                        "\" has no animation named \"" + name + "\"");
    return animation;
}

void AnimatedSpriteObject::setAnimation(const std::string& name, bool restart)
{
    GetController()->SetAnimation(RequireAnimation("setAnimation", name), restart);
    // The new animation may start on a frame of another size.
    UpdateSize();
}

void AnimatedSpriteObject::interruptAnimation(const std::string& name)
{
    GetController()->InterruptAnimation(RequireAnimation("interruptAnimation", name));
    UpdateSize();
}

void AnimatedSpriteObject::queueAnimation(const std::string& name)
{
    GetController()->QueueAnimation(RequireAnimation("queueAnimation", name));
    UpdateSize();
}

bool AnimatedSpriteObject::IsAnimationPlaying(const std::string& name) const
{
    if (!m_spriteType)
        return false;
    const SpriteAnimation* animation = m_spriteType->FindAnimation(name);
    return animation && GetController()->IsPlaying(animation);
}

void AnimatedSpriteObject::SetFrame(int frame)
{
    GetController()->SetFrame(frame);
    UpdateSize();
}

void AnimatedSpriteObject::SetFps(float fps)
{
    // No resize is needed, because the frame index does not change here.
    GetController()->SetFps(fps);
}

float AnimatedSpriteObject::GetFps() const
{
    return GetController()->GetFps();
}

int AnimatedSpriteObject::GetCurrentFrame() const
{
    return GetController()->GetCurrentFrame();
}

void AnimatedSpriteObject::SetSpriteType(const std::string& spriteTypeName)
{
    m_spriteType = FindSpriteType(spriteTypeName);
    UpdateSize();
}

void AnimatedSpriteObject::SetSpriteType(SpriteType* spriteType)
{
    m_spriteType = spriteType;
    // A sprite type given directly was not asked for by name, so no stale name should appear in
    // errors.
    m_missingSpriteTypeName.clear();
    UpdateSize();
}

AnimationController* AnimatedSpriteObject::GetController() const
{
    if (m_useSharedController && m_spriteType)
    {
        if (AnimationController* shared = m_spriteType->GetSharedController())
            return shared;
        // The notice is given once per sprite type, not once per sprite.
        if (m_spriteType->FirstMissingSharedControllerNotice())
            BRANTLE_LOG("AnimatedSpriteObject: sprite type \"%s\" has no shared animation controller; its "
                        "sprites use their own\n",
                        m_spriteType->GetName().c_str());
    }
    return m_ownController;
}

void AnimatedSpriteObject::UpdateSize()
{
    float width = 0.0f;
    float height = 0.0f;
    // GetImageAt may give null for a frame outside the list, which leaves 0 x 0.
    if (m_spriteType && m_spriteType->GetImageList())
    {
        if (const Brantle::Graphics::Image* image =
                m_spriteType->GetImageList()->GetImageAt(GetController()->GetCurrentFrame()))
        {
            width = static_cast<float>(image->GetWidth());
            height = static_cast<float>(image->GetHeight());
        }
    }
    SetWidth(width);
    SetHeight(height);
}

void AnimatedSpriteObject::Update(float dt)
{
    MyMovingObject::Update(dt);
    // The controller advances frames as it is stepped, so the bounds follow every frame.
    UpdateSize();
}

void AnimatedSpriteObject::Draw()
{
    if (!m_spriteType || !m_spriteType->GetImageList() || !IsVisible())
        return;
    if (Brantle::Graphics::Image* image =
            m_spriteType->GetImageList()->GetImageAt(GetController()->GetCurrentFrame()))
        DrawImage(image);
}

void AnimatedSpriteObject::DetachAll()
{
    // Only the database that holds the controller may remove it: a handle
    // means nothing in another one.
    Brantle::ObjectDatabase* current = Brantle::ObjectDatabase::GetCurrent();
    // An id of 0 means the sprite keeps its controller itself, so there is nothing to remove. From
    // another database the controller is left in place.
    if (current && m_ownControllerDatabaseId != 0 && current->GetId() == m_ownControllerDatabaseId)
        current->RemoveObject(m_ownControllerHandle);
    MyMovingObject::DetachAll();
}
} // namespace Quillbeck

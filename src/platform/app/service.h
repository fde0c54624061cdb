#pragma once
// Service singletons: created once by the application before the first scene, initialised in
// creation order, deinitialised in reverse at shutdown, and reached through T::Instance(). They
// live in the application object, so every test that builds a fresh application starts fresh.

namespace engine {

class Application;

class Service {
public:
    virtual ~Service() = default;
    /// Called once after every service has been created, in creation order.
    virtual void Initialize() {}
    /// Called once at shutdown, in reverse creation order.
    virtual void Deinitialize() {}

    Application& App() const { return *app; }

private:
    friend class Application;
    Application* app = nullptr;
};

/// Base for a service with a static accessor: `class GameManager : public ServiceSingleton<GameManager>`.
template <class T>
class ServiceSingleton : public Service {
public:
    /// The instance held by the running application; the one way to reach a service. The game
    /// creates every service before its first scene, so a missing one is a programmer mistake:
    /// logged and aborted in every build, never a null to check.
    static T& Instance();
};

}  // namespace engine

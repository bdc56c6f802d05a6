#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The engine's bridge to the host app's native classes: a class is reached by its name and offers static
// methods called by name. On desktop the host app's SDK class is our own stand-in (HostStandIn), registered
// from the start; a class the host does not offer is not found, and the caller then has no handle.
class NativeBridge {
 public:
  using Arg = std::variant<std::string, int, bool>;
  using Value = std::variant<std::monostate, bool, std::string>;

  // A native class as the host offers it.
  class Class {
   public:
    virtual ~Class() = default;
    virtual std::string name() const = 0;
    // Runs the static method; a method with no answer returns the empty value.
    virtual Value Invoke(const std::string& method, const std::vector<Arg>& args) = 0;
    // Lets go of what it holds of the engine while the engine is still whole; it may still be called
    // afterwards (and answer nothing), as handles on it outlive the app's end.
    virtual void Shutdown() {}

    void CallStatic(const std::string& method, const std::vector<Arg>& args = {});
    // An answer of another kind reads as false or "".
    bool CallStaticBool(const std::string& method, const std::vector<Arg>& args = {});
    std::string CallStaticString(const std::string& method, const std::vector<Arg>& args = {});
  };

  static std::shared_ptr<Class> Find(const std::string& className);
  static void Register(std::shared_ptr<Class> nativeClass);
  static void Unregister(const std::string& className);
  // Shuts every class down: the app's last step before it returns, so nothing a class holds is let go
  // while the function statics are being destroyed.
  static void ShutdownAll();
};

}  // namespace engine

#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/singleton.h"

namespace zidu {

// Where long-lived services find each other by interface. It does not own them.
class ServiceRegistry : public Singleton<ServiceRegistry> {
public:
    template <class Interface>
    void Register(std::type_identity_t<Interface>& service) {
        if (!services_.try_emplace(typeid(Interface), &service).second) {
            Fail<Interface>(" is registered already");
        }
    }

    template <class Interface>
    void Unregister() {
        if (services_.erase(typeid(Interface)) == 0) {
            Fail<Interface>(" is not registered");
        }
    }

    // None when it is not registered.
    template <class Interface>
    Interface* Get() const {
        const auto found = services_.find(typeid(Interface));
        return found == services_.end() ? nullptr : static_cast<Interface*>(found->second);
    }

    template <class Interface>
    bool IsRegistered() const {
        return Get<Interface>() != nullptr;
    }

    template <class Interface>
    Interface& Require() const {
        if (!IsRegistered<Interface>()) {
            Fail<Interface>(" is not registered");
        }
        return *Get<Interface>();
    }

private:
    template <class Interface>
    [[noreturn]] static void Fail(const char* problem) {
        throw std::logic_error(std::string(TypeName<Interface>()) + problem);
    }

    std::unordered_map<std::type_index, void*> services_;
};

struct ZiduApp {
    static ServiceRegistry& Services() { return ServiceRegistry::instance(); }
};

// A service that the caller cannot do without.
template <class Interface>
Interface& Service() {
    return ZiduApp::Services().Require<Interface>();
}

// As a base, implements `Interface` and keeps the object registered under it while it lives.
template <class Interface>
class Registered : public Interface {
protected:
    Registered() { registry_.Register<Interface>(*this); }
    ~Registered() override { registry_.Unregister<Interface>(); }

private:
    ServiceRegistry& registry_ = ZiduApp::Services();
};

// Keeps a service made elsewhere, such as a test's stand-in, registered under `Interface` while
// it lives.
template <class Interface>
class Lent {
public:
    explicit Lent(std::shared_ptr<Interface> service) : service_(std::move(service)) {
        registry_.Register<Interface>(*service_);
    }
    ~Lent() { registry_.Unregister<Interface>(); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

private:
    ServiceRegistry& registry_ = ZiduApp::Services();
    std::shared_ptr<Interface> service_;
};

}  // namespace zidu

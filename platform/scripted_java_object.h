// A Java class or object made of plain tables: fields by name and methods as functions. The
// desktop's emulated plug-in and the test fake are built from these. Each call is recorded as
// "method(arg, ...)" so tests can read what the game asked.
#pragma once

#include <map>

#include "platform/android_bridge.h"

namespace platform {

class ScriptedJavaObject : public JavaObject {
public:
    using Method = std::function<engine::Result<JavaValue>(const JavaArgs& args)>;

    explicit ScriptedJavaObject(std::string class_name) : m_class_name(std::move(class_name)) {}

    const std::string& class_name() const override { return m_class_name; }
    engine::Result<JavaValue> get_field(const std::string& name) override;
    engine::Result<JavaValue> call(const std::string& method, const JavaArgs& args) override;

    std::map<std::string, JavaValue> fields;
    std::map<std::string, Method> methods;
    // The calls made, oldest first: at least the newest KEPT_CALLS of them.
    std::vector<std::string> calls;
    static constexpr size_t KEPT_CALLS = 1'000;

    // A method that always answers `value`.
    void answer(const std::string& method, JavaValue value);

private:
    std::string m_class_name;
};

struct PackageFacts {
    std::string package_name;
    int version_code = 0;
    std::string version_name;
};

// Gives `activity` the package-manager methods that answer `facts`.
void add_package_manager(ScriptedJavaObject& activity, const PackageFacts& facts);

// "42", "\"text\"", "true", "null", "<com.example.Class>": how a call's arguments are recorded.
std::string describe(const JavaValue& value);

}  // namespace platform

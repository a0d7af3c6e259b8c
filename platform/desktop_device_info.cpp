/*
 * Answers questions about the machine from system files and calls. The identifier is the one fact
 * with state: unique_id() looks in memory, then in the JSON file, and creates and stores a new one
 * if both fail. The other facts are gathered afresh at each call, with fallbacks where a source is
 * missing, so a caller gets a usable value instead of an error.
 */
#include "platform/desktop_device_info.h"

#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <random>
#include <sys/socket.h>
#include <sys/utsname.h>

#include "engine/log.h"
#include "platform/data_file.h"
#include "platform/system_language.h"

namespace platform {
namespace {

constexpr const char* WHAT = "device facts";

// A file that cannot be opened gives an empty string, which model() treats as a missing fact.
std::string first_line(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string os_release_name() {
    std::ifstream in("/etc/os-release");
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // Drops the surrounding quotes, so "Some Linux" in quotes becomes Some Linux; an unquoted
        // value is kept whole.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// 128 bits from the system's random source: an identifier, not gameplay, so not the seeded one.
std::string new_unique_id() {
    std::random_device source;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        uint32_t word = source();
        // Takes the lowest four bits first, so the word 0x1234ABCD is spelled "dcba4321". Four
        // words of eight digits give the 32 that is_hex_id() demands.
        for (int j = 0; j < 8; ++j, word >>= 4) id += HEX[word & 0xF];
    }
    return id;
}

// Accepts just the form new_unique_id() makes: upper-case digits or another length count as
// damage.
bool is_hex_id(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(std::filesystem::path data_folder, std::string product_name,
                                     std::optional<std::string> locale)
    : m_file(std::move(data_folder) / "device.json"), m_product_name(std::move(product_name)), m_locale(std::move(locale)) {}

std::string DesktopDeviceInfo::unique_id() {
    if (!m_unique_id.empty()) return m_unique_id;
    if (auto root = read_json_object(m_file, WHAT)) {
        auto id = root->find("unique_id");
        // The type is tested before get(), which would throw on a value that is not a string.
        if (id != root->end() && id->is_string() && is_hex_id(id->get<std::string>())) return m_unique_id = id->get<std::string>();
        engine::log(std::string(WHAT) + ": damaged file " + m_file.string() + " read as absent (no identifier)");
    }
    // Kept in memory before writing, so a failed write still leaves one stable identifier for this
    // run; the next run then makes another.
    m_unique_id = new_unique_id();
    auto written = write_json(m_file, {{"unique_id", m_unique_id}});
    if (!written) engine::log(std::string(WHAT) + ": " + written.error());
    return m_unique_id;
}

std::string DesktopDeviceInfo::operating_system() const {
    utsname names{};
    // Without uname() the plain system name has to do; a missing distribution name merely leaves
    // out the part in brackets.
    if (uname(&names) != 0) return "Linux";
    std::string text = std::string(names.sysname) + " " + names.release;
    if (auto distribution = os_release_name(); !distribution.empty()) text += " (" + distribution + ")";
    return text;
}

std::string DesktopDeviceInfo::model() const {
    std::string vendor = first_line("/sys/class/dmi/id/sys_vendor");
    std::string product = first_line("/sys/class/dmi/id/product_name");
    // Joins the two with a space when both exist and otherwise uses whichever is there.
    std::string text = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    if (!text.empty()) return text;
    utsname names{};
    // With no firmware names, the processor architecture, such as "x86_64", serves as the model.
    return uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
}

std::string DesktopDeviceInfo::system_language() const {
    // A locale given to the constructor wins even when it is an empty string.
    return system_language_name(m_locale ? *m_locale : messages_locale());
}

InternetReachability DesktopDeviceInfo::internet_reachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return InternetReachability::NotReachable;
    bool reachable = false;
    for (ifaddrs* a = list; a && !reachable; a = a->ifa_next) {
        // The list has an entry for each address of an interface, and some have no address at all,
        // so the pointer is tested before use.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        // IFF_UP says the interface is enabled, IFF_RUNNING that it is operational; an enabled
        // port with no cable usually lacks the second.
        bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        int family = a->ifa_addr->sa_family;
        reachable = up && (family == AF_INET || family == AF_INET6);
    }
    // The loop stops through its condition rather than a return, so the list is freed on both
    // outcomes.
    freeifaddrs(list);
    return reachable ? InternetReachability::ViaLocalAreaNetwork : InternetReachability::NotReachable;
}

}  // namespace platform

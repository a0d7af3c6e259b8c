// Analytics lines, device facts and URL opening on the desktop.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

#include "engine/log.h"
#include "platform/desktop_device_info.h"
#include "platform/file_analytics.h"
#include "platform/system_language.h"
#include "platform/xdg_url_opener.h"
#include "platform_test_support.h"

namespace {

using namespace platform;
using namespace std::chrono;
using platform_test::TempDir;

TEST(FileAnalytics, AppendsOneJsonLinePerEvent) {
    TempDir dir;
    engine::WallClock clock;
    // The extra 250 milliseconds prove that fractions of a second reach the file, as .250Z.
    clock.set(sys_days{year{2025} / 7 / 1} + hours(10) + milliseconds(250));
    FileAnalytics analytics(dir.path(), clock);
    analytics.game_start();
    analytics.custom_event("Ad Service Callback", {{"AdUnitID_ANDROID", std::string("Rewarded_Android")},
                                                  {"count", int64_t{3}}, {"ratio", 0.5}, {"shown", true}});
    clock.jump(seconds(1));
    // The line break and the quotes must be escaped in the file; a raw line break would split this
    // event over two lines and neither half would parse.
    analytics.custom_event("Scene Change", {{"text", std::string("line\nbreak \"quoted\"")}});
    // Switching the reporting on changes a flag but writes no event, so the count below stays at
    // three.
    analytics.set_performance_reporting(true);
    EXPECT_TRUE(analytics.is_performance_reporting());

    // The analytics object is still alive, so each event must have reached the file by the time
    // its call returned.
    std::string text = platform_test::read_text(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    size_t start = 0;
    // Each step moves start to just past a line break. For "a\nb\n" it goes 0, 2, 4 and ends equal
    // to the size; an unfinished last line would leave it short of the end.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    EXPECT_EQ(start, text.size()) << "every line is complete";
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "game_start");
    // Comparing parsed values leaves the order of the keys in the file free.
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"time": "2025-07-01T10:00:00.250Z", "event": "Ad Service Callback",
        "data": {"AdUnitID_ANDROID": "Rewarded_Android", "count": 3, "ratio": 0.5, "shown": true}})"));
    EXPECT_EQ(lines[2]["time"], "2025-07-01T10:00:01.250Z");
    EXPECT_EQ(lines[2]["data"]["text"], "line\nbreak \"quoted\"");
}

TEST(SystemLanguage, NamesTheLanguageOfALocaleInEnglish) {
    struct Case {
        const char* locale;
        const char* name;
    };
    // The encoding after the dot and the modifier after the @ do not affect the name, nor does
    // letter case. For Chinese the region or the script picks the variant, and a bare "zh" stays
    // general. Locales without a known language give "Unknown" rather than an empty name.
    const Case cases[] = {
        {"en_US.UTF-8", "English"},       {"en", "English"},           {"ja_JP.UTF-8", "Japanese"},
        {"ko_KR.eucKR", "Korean"},        {"de_DE@euro", "German"},    {"pt_BR.UTF-8", "Portuguese"},
        {"nb_NO.UTF-8", "Norwegian"},     {"sr_RS@latin", "SerboCroatian"}, {"hr_HR", "SerboCroatian"},
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.Big5", "ChineseTraditional"}, {"zh-Hant-HK", "ChineseTraditional"},
        {"zh", "Chinese"},                {"he_IL", "Hebrew"},         {"RU_ru", "Russian"},
        {"C", "Unknown"},                 {"POSIX", "Unknown"},        {"C.UTF-8", "Unknown"},
        {"", "Unknown"},                  {"tlh_QO", "Unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(system_language_name(c.locale), c.name) << c.locale;
}

TEST(DesktopDeviceInfo, KeepsOneUniqueIdAcrossRunsAndRemakesADamagedOne) {
    TempDir dir;
    // The temporary is gone at the end of the statement, so the equal id further down can only
    // come from what was stored in the folder.
    std::string id = DesktopDeviceInfo(dir.path(), "Ward Shift").unique_id();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DesktopDeviceInfo(dir.path(), "Ward Shift").unique_id(), id);
    EXPECT_NE(DesktopDeviceInfo(TempDir().path(), "Ward Shift").unique_id(), id) << "another device, another id";

    // Valid JSON, but the id is a number instead of a string, which must count as damaged.
    platform_test::write_text(dir / "device.json", R"({"unique_id": 12})");
    engine::set_log_to_stderr(false);
    engine::clear_log();
    std::string remade = DesktopDeviceInfo(dir.path(), "Ward Shift").unique_id();
    engine::set_log_to_stderr(true);
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_EQ(engine::log_lines().size(), 1u);
    // The replacement must be stored too, or each run would get a new id.
    EXPECT_EQ(DesktopDeviceInfo(dir.path(), "Ward Shift").unique_id(), remade);
}

TEST(DesktopDeviceInfo, DescribesTheDevice) {
    TempDir dir;
    // The locale is passed in, so the language does not depend on the machine running the test.
    DesktopDeviceInfo device(dir.path(), "Ward Shift", "ja_JP.UTF-8");
    EXPECT_EQ(device.product_name(), "Ward Shift");
    EXPECT_EQ(device.system_language(), "Japanese");
    // A search backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(device.operating_system().rfind("Linux ", 0), 0u) << device.operating_system();
    EXPECT_FALSE(device.model().empty());
    auto reachability = device.internet_reachability();  // depends on the machine; only must not fail
    EXPECT_NE(reachability, InternetReachability::ViaCarrierDataNetwork);
}

TEST(UrlOpening, OnlyWebStoreAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case, but something must follow it, so "https:"
    // alone is refused. A space or line break anywhere also rules an address out.
    const Case cases[] = {
        {"https://example.invalid/page", true},
        {"http://example.invalid", true},
        {"HTTPS://EXAMPLE.INVALID", true},
        {"mailto:support@example.invalid?subject=Merlowe%2FAndroid&body=three%20words%20here", true},
        {"market://details?id=com.example.wardshift", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https:", false},
        {"", false},
        {"https://example.invalid/a b", false},
        {"https://example.invalid/\nsecond", false},
    };
    FakeUrlOpener fake;
    for (const auto& c : cases) {
        EXPECT_EQ(is_openable_url(c.url), c.allowed) << c.url;
        // The fake must refuse what the real rule refuses; otherwise code tested against it could
        // pass with addresses the desktop would not open.
        EXPECT_EQ(fake.open(c.url).ok(), c.allowed) << c.url;
    }
}

TEST(UrlOpening, TheAddressReachesTheOpenerAsOneArgumentWithNoShell) {
    TempDir dir;
    auto opener_script = dir / "opener";
    auto out = dir / "opened.txt";
    // The script writes its argument count, a bar and its first argument to a temporary name, then
    // renames it. The polling loop below therefore sees either no file or a complete one.
    platform_test::write_text(opener_script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + out.string() + ".tmp'\nmv '" +
                                                 out.string() + ".tmp' '" + out.string() + "'\n");
    // Without the execute permission the script could not be started as a program.
    std::filesystem::permissions(opener_script, std::filesystem::perms::owner_all);
    // Substitutions, quotes, semicolons and backticks would all be acted on by a shell, and the
    // touch command would create the file checked for below.
    const std::string url = "https://example.invalid/?q=$(touch%20x)&r=';touch${IFS}" + (dir / "pwned").string() + ";'`id`";
    XdgUrlOpener opener(opener_script.string());
    ASSERT_TRUE(opener.open(url).ok());
    // The opener may return before the script has finished, so the result is polled for up to 1000
    // times 10 ms, about ten seconds.
    for (int i = 0; i < 1000 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(milliseconds(10));
    // The leading 1 is the argument count: the address was not split, and nothing in it was
    // expanded.
    EXPECT_EQ(platform_test::read_text(out), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_FALSE(opener.open("file:///etc/passwd").ok());
    // A program that cannot be started has to be reported by open itself, not lost in the
    // background.
    EXPECT_FALSE(XdgUrlOpener((dir / "no-such-program").string()).open("https://example.invalid").ok());
}

}  // namespace

// The save across processes: the cloud snapshot that one run commits is what a new process
// reads back, and a run killed while saving leaves a whole file behind.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/desktop_game_services.h"
#include "platform/main_thread_queue.h"
#include "platform/services.h"
#include "shell/hospital_save_data.h"
#include "shell/saved_progress.h"
#include "shell/tarvex_engine.h"

using game::Hospital_SaveData;
using game::SaveFileFormat;

namespace {

// Binary mode keeps the bytes as they are on disk, which the exact text comparisons below depend
// on. A file that cannot be opened comes back as an empty string, so a missing save shows up as a
// failed check in the test.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns at end of file, which a pipe reports once no process holds its write end. The parent
// must therefore close its own copy of that end first, or this loop would wait forever. A read
// error ends the loop with what has arrived so far.
std::string read_all(int fd) {
    std::string out;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return out;
        out.append(buffer, static_cast<size_t>(n));
    }
}

// A write to a pipe may take fewer bytes than asked, so the loop moves on by what was taken and
// retries after a signal. Any other failure ends it silently; the reader then sees short data.
void write_all(int fd, const void* data, size_t size) {
    auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        size -= static_cast<size_t>(n);
    }
}

// The services and the static members belong to the whole process, so each test starts from empty
// ones and puts the previous services back. That restore also drops the pointer to a test's local
// cloud object.
class SaveProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_log_to_stderr(false);
        saved_services = platform::services();
        platform::services() = {};
        Hospital_SaveData::reset_statics();
        game::tarvex_engine::reset_statics();
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char name[] = "/tmp/wardshift_save_proc_XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override {
        platform::services() = saved_services;
        Hospital_SaveData::reset_statics();
        game::tarvex_engine::reset_statics();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    platform::Services saved_services;
    std::filesystem::path dir;
};

// In the child: a fresh client on the same data folder reads the snapshot and sends its bytes.
[[noreturn]] void read_snapshot_in_new_process(const std::filesystem::path& dir, int out_fd) {
    platform::MainThreadQueue queue;
    platform::DesktopGameServices client(dir, {}, queue);
    // Stays empty when the open or the read fails, while `done` is set on both paths to end the
    // pumping below.
    std::optional<platform::Bytes> got;
    bool done = false;
    client.open_snapshot(Hospital_SaveData::SNAPSHOT_NAME, &Hospital_SaveData::ResolveConflict,
                         [&](bool ok, const platform::Snapshot& snapshot) {
                             if (!ok) {
                                 done = true;
                                 return;
                             }
                             // The read is asked for from inside the open's answer, because it
                             // needs the snapshot handed over there. Both callbacks refer to
                             // locals, which stay alive since this function leaves only through
                             // _exit.
                             client.read_snapshot(snapshot, [&](bool read, const std::optional<platform::Bytes>& data) {
                                 if (read) got = data;
                                 done = true;
                             });
                         });
    // Answers arrive through the queue. The bound of ten rounds turns an answer that never comes
    // into exit status 2 instead of a hang.
    for (int i = 0; i < 10 && !done; ++i) queue.run_pending();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // runner.
    if (!got) ::_exit(2);
    write_all(out_fd, got->data(), got->size());
    ::_exit(0);
}

// In the child: saves with the coins counting up from `base` until it is killed; one byte on
// `ready_fd` once the first save is on disk.
[[noreturn]] void save_in_a_loop(const std::filesystem::path& dir, int base, int ready_fd) {
    platform::services() = {};
    engine::World world;
    world.set_data_dir(dir);
    world.prefs().set_int(game::SavedProgress::LOAD_FROM_SERVER_KEY, 0);
    // Set before the component starts, so even the first file of run k holds at least k *
    // 1,000,000 coins, which the parent checks after the kill.
    world.prefs().set_int("Total_money", base);
    world.create_object("Engine")->add_component<Hospital_SaveData>();
    world.step(1.0 / 60.0);  // start writes the file
    char ready = 1;
    write_all(ready_fd, &ready, 1);
    // Each round stores a new amount, so successive files differ. The request flag is raised again
    // each time because handling a request clears it.
    for (int coins = base + 1;; ++coins) {
        world.prefs().set_int("Total_money", coins);
        Hospital_SaveData::isSaveDataOnServer = true;
        world.step(1.0 / 60.0);
    }
}

}  // namespace

TEST_F(SaveProcessTest, TheCommittedSnapshotHoldsTheFilesExactTextForANewProcess) {
    platform::MainThreadQueue queue;
    platform::DesktopGameServices cloud(dir, {}, queue);
    platform::services().game_services = &cloud;
    cloud.sign_in({});
    queue.run_pending();
    ASSERT_TRUE(cloud.is_signed_in());

    engine::World world;
    world.set_data_dir(dir);
    auto* save = world.create_object("Engine")->add_component<Hospital_SaveData>();
    // Hands over waiting answers before each step, so the component sees them in that same frame.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            queue.run_pending();
            world.step(1.0 / 60.0);
        }
    };
    frames(6);
    ASSERT_TRUE(game::tarvex_engine::dataOnServer) << "a new snapshot is offered";
    save->LoadingBtn();  // "yes": the local save goes up
    frames(6);
    world.prefs().set_int("Total_money", 7345);
    world.prefs().set_int("Hospital2room16_buy", 1);
    Hospital_SaveData::isSaveDataOnServer = true;
    frames(6);
    const std::string file = read_text(dir / "GameData.txt");
    // Makes sure the file already holds the last change; otherwise the final comparison could pass
    // on two equally old texts.
    ASSERT_NE(file.find("7345,"), std::string::npos);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        read_snapshot_in_new_process(dir, fds[1]);
    }
    ::close(fds[1]);
    // The pipe is drained before waitpid. With the order reversed, a child blocked on a full pipe
    // and a waiting parent would stop each other.
    std::string read_back = read_all(fds[0]);
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the new process could not read the snapshot";
    EXPECT_EQ(read_back, file);
}

TEST_F(SaveProcessTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewFileWhole) {
    constexpr int KILLS = 200;
    // Dividing a saved amount by this names the run that wrote it: 3,000,017 / 1,000,000 = 3. The
    // largest base, 199,000,000, still fits an int.
    constexpr int COINS_PER_RUN = 1'000'000;  // run k saves the coins k * COINS_PER_RUN and up
    // The fixed seed repeats the same delays on each execution, though where a kill lands still
    // depends on scheduling.
    std::mt19937 random(20270314);
    std::uniform_int_distribution<int> delay_us(0, 3000);
    for (int run = 0; run < KILLS; ++run) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            save_in_a_loop(dir, run * COINS_PER_RUN, ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        // If the child dies early, the read returns 0 because the parent has closed its own write
        // end, so this cannot hang. The failure is asserted only after the child has been killed
        // and reaped.
        bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (started) ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(started) << "the saving child died before its first save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << run << " ended on its own";

        const std::string text = read_text(dir / "GameData.txt");
        auto read = SaveFileFormat::read(text);
        ASSERT_TRUE(read) << "run " << run << " left a broken file: " << read.error();
        // Parsing shows that the content is complete; writing it again and comparing also demands
        // that not one byte is missing, left over or out of place.
        EXPECT_EQ(SaveFileFormat::write(*read), text) << "run " << run;
        // The file is one this run wrote (it saved at least once before the kill), whole.
        int coins = read->items[0];
        EXPECT_EQ(coins / COINS_PER_RUN, run) << "coins " << coins;
    }
}

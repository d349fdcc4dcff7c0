/*
 * Checks that settings reach the disk, survive damage and sudden death, and otherwise fall back on
 * the caller's default. To see what was really saved, a test opens another `SettingsFile` on the
 * same path, which can know only what is on disk. The last test does this across processes: a
 * forked child saves without pause until it is killed, and the parent then reads the file.
 */
#include "platform/settings_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/media_folder.h"

namespace zentaqo {
namespace {

TEST(SettingsFile, ValuesOutlastTheRun) {
    const MediaFolder folder;
    const auto file = folder.path / "not/yet/there/settings.json";
    {
        SettingsFile settings(file);
        settings.setBool("seen", true);
        for (int i = 0; i <= 100; ++i) settings.setInt("level", -i);
    }
    const SettingsFile settings(file);
    EXPECT_EQ(settings.getInt("level", 0), -100);
    EXPECT_TRUE(settings.getBool("seen", false));
}

TEST(SettingsFile, AValueOfTheWrongTypeReadsAsAbsent) {
    const MediaFolder folder;
    const SettingsFile settings(
        folder.write("settings.json", R"({"int": 1, "bool": true, "text": "3", "real": 1.5,
        "list": [4], "huge": 4294967297, "huger": 18446744073709551615, "tiny": -4294967297})"));
    // Cut to 32 bits, 4294967297 would read as 1 and -4294967297 as -1, so getting the default of
    // 7 shows that they are refused.
    for (const char* key : {"bool", "text", "real", "list", "huge", "huger", "tiny"}) {
        EXPECT_EQ(settings.getInt(key, 7), 7) << key;
    }
    EXPECT_FALSE(settings.getBool("int", false));
    EXPECT_EQ(settings.getInt("int", 7), 1);
}

TEST(SettingsFile, ADamagedFileIsKeptAsideAndTheDefaultsServe) {
    // Text cut short, JSON that is no object, an empty file, nesting deep enough to exhaust a
    // recursive parser's stack, and a byte that is never valid in UTF-8.
    for (const std::string& damage : {std::string(R"({"level": 3, "se)"), std::string("[3]"), std::string(),
                                      std::string(100000, '['), std::string("{\"\xff\": 3}")}) {
        const MediaFolder folder;
        const auto file = folder.write("settings.json", damage);
        EXPECT_EQ(SettingsFile(file).getInt("level", -1), -1);
        SettingsFile(file).setInt("level", 4);
        EXPECT_EQ(SettingsFile(file).getInt("level", -1), 4);
        EXPECT_TRUE(exists(folder.path / "settings.json.damaged"));
        EXPECT_EQ(folder.read("settings.json.damaged"), damage);
    }
}

TEST(SettingsFile, ServesFromMemoryWhereNothingCanBeWritten) {
    const MediaFolder folder;
    // The first path needs a folder where a plain file already stands, so not even root could
    // create it; the second is no path at all.
    for (const auto& file : {folder.write("no folder", "") / "settings.json", std::filesystem::path()}) {
        SettingsFile settings(file);
        settings.setInt("level", 4);
        EXPECT_EQ(settings.getInt("level", -1), 4);
    }
}

TEST(SettingsFile, LivesInTheUsersDataDirectory) {
    setenv("HOME", "/home/mia", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(SettingsFile::usualPlace(), "/data/zentaqo/settings.json");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(SettingsFile::usualPlace(), "/home/mia/.local/share/zentaqo/settings.json");
}

[[noreturn]] void countUpForever(const std::filesystem::path& file) {
    SettingsFile settings(file);
    for (int count = settings.getInt("count", 0);;) settings.setInt("count", ++count);
}

TEST(SettingsFile, TwoHundredKillsDuringWritesLoseNothing) {
    const MediaFolder folder;
    const auto file = folder.write("settings.json", R"({"count": 0, "language": 7})");
    int lastCount = 0;
    for (int round = 0; round < 200; ++round) {
        // Taken before the fork, so that a difference proves the child has saved at least one
        // higher count.
        const std::string before = folder.read("settings.json");
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) countUpForever(file);
        while (folder.read("settings.json") == before) usleep(100);
        // Moves the kill through the child's write cycle, by 0 to 950 microseconds in steps of 50:
        // round 7 waits 350.
        usleep(round % 20 * 50);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const SettingsFile settings(file);
        // The child never sets `language`, so it survives only if each save carries the other
        // values along.
        ASSERT_EQ(settings.getInt("language", -1), 7) << "kill " << round;
        ASSERT_GT(settings.getInt("count", -1), lastCount) << "kill " << round;
        lastCount = settings.getInt("count", -1);
    }
}

}  // namespace
}  // namespace zentaqo

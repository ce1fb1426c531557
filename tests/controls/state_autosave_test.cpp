// Saving as you go: a changed record reaches the state file on its own, an
// unchanged one is not written again, and none is taken while the window
// says the record is not whole.
#include "controls/state_autosave.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/controls/file_contents.h"
#include "tests/controls/qt_application_test.h"

namespace lz {
namespace {

constexpr int kIntervalMs = 20;

class StateAutosaveTest : public QtApplicationTest {
protected:
    QString stateFile() const { return QDir(folder.path()).filePath(QStringLiteral("计算器.设")); }
    std::unique_ptr<StateAutosave> autosave() {
        return std::make_unique<StateAutosave>(stateFile(), [this]() -> std::optional<StateRecord> {
            ++looks;
            if (!whole) return std::nullopt;
            return record;
        }, kIntervalMs);
    }
    // Runs events until at least `count` more looks have been taken.
    void runLooks(int count) {
        const int until = looks + count;
        const QDeadlineTimer deadline(20000);
        while (looks < until && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool savedLine(const std::u16string& text) const {
        return QFileInfo::exists(stateFile()) && readStateRecord(stateFile()).lines[0] == text;
    }

    QTemporaryDir folder;
    StateRecord record;
    bool whole = true;
    int looks = 0;
};

TEST_F(StateAutosaveTest, ChangedRecordIsSavedAndAnUnchangedOneIsNot) {
    const auto saver = autosave();
    runLooks(3);
    EXPECT_FALSE(QFileInfo::exists(stateFile())) << "the record as it stood at the start counts as saved";

    record.lines[0] = u"7+8=15";
    runLooks(3);
    saver->wait();
    EXPECT_TRUE(savedLine(u"7+8=15"));

    ASSERT_TRUE(QFile::remove(stateFile()));
    runLooks(3);
    EXPECT_FALSE(QFileInfo::exists(stateFile())) << "nothing changed since the last save";
}

TEST_F(StateAutosaveTest, RecordThatIsNotWholeWaitsUntilItIs) {
    const auto saver = autosave();
    whole = false;
    record.lines[0] = u"9^99";
    runLooks(3);
    EXPECT_FALSE(QFileInfo::exists(stateFile()));
    record.lines[0] = u"9^2=81";
    whole = true;
    runLooks(3);
    saver->wait();
    EXPECT_TRUE(savedLine(u"9^2=81"));
}

TEST_F(StateAutosaveTest, FailedSaveIsTriedAgainWithoutAnotherChange) {
    const auto saver = autosave();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("计算器.设")));  // cannot be written
    record.lines[0] = u"1+1=2";
    runLooks(3);
    saver->wait();
    runLooks(1);  // the failure is seen
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("计算器.设")));
    runLooks(3);
    saver->wait();
    EXPECT_TRUE(savedLine(u"1+1=2"));
}

}  // namespace
}  // namespace lz

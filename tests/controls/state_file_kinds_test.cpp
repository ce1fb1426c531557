// Loading and saving the state file whatever kind of file stands at its path:
// what is loaded, what the user is told, which kept copies exist after, that
// nothing outside the folder changes but a link's regular target, and that
// nothing hangs.
#include "controls/state_storage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "model/state_defaults.h"
#include "model/state_file.h"
#include "state_file_helpers.h"

namespace lz {
namespace {

// Every entry under a folder: its kind, and the bytes of a regular file.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        QByteArray content = QByteArray::number(st.st_mode & S_IFMT);
        // A big file is known by its size and inode, which a save would change.
        if (S_ISREG(st.st_mode) && st.st_size > (1 << 20)) {
            content += ':' + QByteArray::number(qint64{st.st_size}) + ':' + QByteArray::number(qulonglong{st.st_ino});
        } else if (S_ISREG(st.st_mode)) {
            content += ':' + readAll(path);
        }
        if (S_ISLNK(st.st_mode)) content += ':' + QFile::encodeName(QFileInfo(path).symLinkTarget());
        entries.insert(QDir(folder).relativeFilePath(path), content);
    }
    return entries;
}

StateRecord defaults() { return defaultStateRecord(28800, 18000); }

StateRecord sample() {
    StateRecord r = defaults();
    r.lines[0] = u"3+5*2=13";
    r.lines[1] = u"三加五";
    r.caretLine = 2;
    return r;
}

// The sample's first line alone, the rest from the defaults.
StateRecord firstLineOnly() {
    StateRecord r = defaults();
    r.lines[0] = sample().lines[0];
    return r;
}

StateRecord zeros() { return StateRecord{}; }

constexpr qsizetype kFirstLineEnd = 2 + 8;  // "3+5*2=13" and its count

struct Place {
    QString folder;     // the state file's folder
    QString path;       // the state file
    QString elsewhere;  // another folder, for the targets of links
};

// Makes writes past 1000 bytes fail with EFBIG, as on a full disk, while it lives.
class FileSizeLimit {
public:
    FileSizeLimit() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit old_{};
};

struct Row {
    const char* kind;
    std::function<void(const Place&)> make;  // puts the kind of file in place
    StateLoadStatus status;
    std::function<StateRecord()> loaded;
    const char* told;                        // in what the user is told; empty: nothing
    QMap<QString, QByteArray> copies;        // kept copies after loading, by name suffix
    bool saves;                              // a save after the load succeeds
    bool fullDisk = false;                   // the save runs under a file size limit
    QString regularTarget = {};              // a link's target that the save replaces
};

QByteArray cut(qsizetype size) { return imageOf(sample()).left(size); }

void makeFifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); }

void makeLink(const QString& target, const QString& link) { ASSERT_TRUE(QFile::link(target, link)); }

const QString kFirstCopy = QStringLiteral(".损坏");

std::vector<Row> rows() {
    return {
        {"cut at a field boundary", [](const Place& p) { writeAll(p.path, cut(kFirstLineEnd)); },
         StateLoadStatus::Damaged, firstLineOnly, "原文件已复制为", {{kFirstCopy, cut(kFirstLineEnd)}},
         true},
        {"cut mid-field", [](const Place& p) { writeAll(p.path, cut(kFirstLineEnd + 5)); },
         StateLoadStatus::Damaged, firstLineOnly, "原文件已复制为",
         {{kFirstCopy, cut(kFirstLineEnd + 5)}}, true},
        {"a directory", [](const Place& p) { ASSERT_TRUE(QDir().mkdir(p.path)); },
         StateLoadStatus::Damaged, defaults, "不是普通文件", {}, false},
        {"a FIFO", [](const Place& p) { makeFifo(p.path); }, StateLoadStatus::Damaged, defaults,
         "不是普通文件", {}, false},
        {"a symlink to a regular file elsewhere",
         [](const Place& p) {
             writeAll(p.elsewhere + "/state", imageOf(sample()));
             makeLink(p.elsewhere + "/state", p.path);
         },
         StateLoadStatus::Read, sample, "", {}, true, false, "state"},
        {"a symlink to a FIFO",
         [](const Place& p) {
             makeFifo(p.elsewhere + "/fifo");
             makeLink(p.elsewhere + "/fifo", p.path);
         },
         StateLoadStatus::Damaged, defaults, "不是普通文件", {}, false},
        {"2 GB of zeros, sparse",
         [](const Place& p) {
             writeAll(p.path, {});
             ASSERT_TRUE(QFile::resize(p.path, qint64{2} << 30));
         },
         StateLoadStatus::Read, zeros, "", {}, true},
        {"existing kept copies",
         [](const Place& p) {
             writeAll(p.path + kFirstCopy, "first");
             writeAll(p.path + kFirstCopy + ".1", "second");
             writeAll(p.path, cut(kFirstLineEnd));
         },
         StateLoadStatus::Damaged, firstLineOnly, ".损坏.2",
         {{kFirstCopy, "first"}, {kFirstCopy + ".1", "second"}, {kFirstCopy + ".2", cut(kFirstLineEnd)}},
         true},
        {"a full disk", [](const Place& p) { writeAll(p.path, imageOf(sample())); },
         StateLoadStatus::Read, sample, "", {}, false, true},
    };
}

QString told(const StateLoadResult& result) {
    if (result.status == StateLoadStatus::Damaged) return damagedFileNote(result);
    if (result.status == StateLoadStatus::Created && !result.created.saved) return result.created.error;
    return {};
}

TEST(StateFileKinds, LoadAndSave) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.kind);
        QTemporaryDir folder, elsewhere;
        const Place place{folder.path(), folder.filePath(QString::fromUtf8(kStateFileName)),
                          elsewhere.path()};
        row.make(place);
        const auto before = snapshot(place.elsewhere);
        const auto beforeHere = snapshot(place.folder);

        // A load or save that blocked on a FIFO would hang here: the test's
        // timeout in ctest ends it.
        StateRecord record;
        const StateLoadResult result = loadStateFile(place.path, defaults(), record);

        EXPECT_EQ(result.status, row.status);
        EXPECT_TRUE(record == row.loaded()) << "the record loaded";
        const QString message = told(result);
        if (*row.told) {
            EXPECT_TRUE(message.contains(QString::fromUtf8(row.told))) << message.toStdString();
        } else {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        }
        QMap<QString, QByteArray> copies;
        const QString stateName = QString::fromUtf8(kStateFileName);
        for (const QString& name : QDir(place.folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                                 QDir::System | QDir::NoDotAndDotDot)) {
            if (name != stateName) copies.insert(name.mid(stateName.size()), readAll(folder.filePath(name)));
        }
        EXPECT_EQ(copies, row.copies) << "the kept copies";
        EXPECT_EQ(snapshot(place.folder).value(stateName), beforeHere.value(stateName))
            << "the load leaves the file itself alone";

        StateRecord changed = row.loaded();
        changed.lines[5] = u"saved";
        StateSaveResult saved;
        {
            std::optional<FileSizeLimit> limit;
            if (row.fullDisk) limit.emplace();
            saved = saveStateFile(place.path, changed);
        }
        EXPECT_EQ(saved.saved, row.saves) << saved.error.toStdString();
        EXPECT_EQ(saved.error.isEmpty(), row.saves);
        auto after = snapshot(place.elsewhere);
        if (!row.regularTarget.isEmpty()) {
            EXPECT_TRUE(QFileInfo(place.path).isSymLink()) << "the link stays a link";
            EXPECT_EQ(readAll(place.elsewhere + "/" + row.regularTarget), imageOf(changed));
            after.remove(row.regularTarget);
            auto expected = before;
            expected.remove(row.regularTarget);
            EXPECT_EQ(after, expected);
        } else {
            EXPECT_EQ(after, before) << "nothing outside the folder changed";
            if (row.saves) {
                EXPECT_EQ(readAll(place.path), imageOf(changed));
            } else {
                EXPECT_EQ(snapshot(place.folder).value(stateName), beforeHere.value(stateName))
                    << "a failed save leaves the file as it was";
            }
        }
        EXPECT_EQ(QDir(place.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot)
                      .size(),
                  1 + row.copies.size())
            << "no temporary file is left behind";
    }
}

// A second damaged start keeps the first copy: each takes the next free name.
TEST(StateFileKinds, EveryDamagedStartKeepsItsOwnCopy) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(kStateFileName));
    for (int start = 0; start < 3; ++start) {
        writeAll(path, cut(kFirstLineEnd + start));
        StateRecord record;
        const StateLoadResult result = loadStateFile(path, defaults(), record);
        ASSERT_EQ(result.status, StateLoadStatus::Damaged);
        EXPECT_EQ(result.damagedCopy,
                  damagedCopyPath(path) + (start ? "." + QString::number(start) : QString()));
    }
    EXPECT_EQ(readAll(damagedCopyPath(path)), cut(kFirstLineEnd));
    EXPECT_EQ(readAll(damagedCopyPath(path) + ".1"), cut(kFirstLineEnd + 1));
    EXPECT_EQ(readAll(damagedCopyPath(path) + ".2"), cut(kFirstLineEnd + 2));
}

}  // namespace
}  // namespace lz

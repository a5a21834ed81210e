// The whole program as main runs it, each run in a process of its own (this same
// executable, started with --play and a way of playing): every way the game ends
// ends it cleanly, and the pictures are rendered ahead once the title is painted.
#include "qt/memory_policy.h"
#include "qt/pictures.h"
#include "qt/run_game.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int kRunsPerEnding = 4;
// Turns of the event loop the pictures are given to start rendering ahead after the title shows.
constexpr int kTurnsToRenderAhead = 20;
constexpr int kAnswerEveryMs = 10;
const char* const kPlay = "--play";

QWidget* Window(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

template <class T>
T* Find(const char* window, const char* name)
{
    QWidget* w = Window(window);
    return w ? w->findChild<T*>(QString::fromUtf8(name)) : nullptr;
}

// A new game from the title: the name box that follows is answered by Answer_dialogs.
void New_game() { Find<QPushButton>("Form_title", "Command_hajimekara")->click(); }

void Close_title() { Window("Form_title")->close(); }

// Answers each dialog as it comes up: the name box with a name, a message box with the
// button that reads `answer`, or its default one.
void Answer_dialogs(const QString& answer)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            input->setTextValue(QStringLiteral("勇者"));
            input->accept();
        } else if (modal) {
            QPushButton* chosen = nullptr;
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->text() == answer || (b->isDefault() && !chosen)) chosen = b;
            if (chosen) chosen->click();
        }
    });
    timer->start(kAnswerEveryMs);
}

struct Ending {
    const char* name;
    int delay_ms;        // after the title shows
    bool with_save;      // data.dat in the folder at the start
    const char* answer;  // to the boxes that come up
    int exit_code;
    bool saves;  // data.dat holds the new game at the end
    void (*act)();
};

const Ending kEndings[] = {
    {"TitleCloseBoxAtOnce", 0, true, "", 0, false, Close_title},
    {"TitleCloseBoxAfterHalfASecond", 500, true, "", 0, false, Close_title},
    {"QuitMenuRightAfterANewGamesFirstSave", 0, true, "", 0, true,
     [] {
         New_game();
         Find<QPushButton>("Form_main", "Command_status")->click();
         Find<QAction>("Form_status", "gs")->trigger();
         Find<QAction>("Form_status", "gq")->trigger();
     }},
    {"FieldCloseBoxSavingANewGame", 0, true, "保存して終了(&S)", 0, true,
     [] {
         New_game();
         Window("Form_main")->close();
     }},
    {"ErrorBoxOfAMissingSave", 0, false, "", 1, false, nullptr},
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

const Ending* Ending_named(const char* name)
{
    for (const Ending& e : kEndings)
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

// Runs `then` once the pictures have begun rendering ahead, or after `turns` turns of the
// event loop; `then` is told which.
void Once_rendering_ahead(const Pictures& pictures, std::function<void(bool)> then, int turns = kTurnsToRenderAhead)
{
    if (pictures.renders() > 0 || turns == 0) return then(pictures.renders() > 0);
    QTimer::singleShot(0, qApp, [&pictures, then = std::move(then), turns]() mutable {
        Once_rendering_ahead(pictures, std::move(then), turns - 1);
    });
}

// The child: the game as main runs it, played the named way.
int Play(int argc, char** argv, const char* way)
{
    Memory_policy();
    QApplication app(argc, argv);
    if (std::strcmp(way, "RenderAhead") == 0)
        return Run_game(app, [](const Pictures& pictures) {
            if (pictures.renders() != 0) {
                std::fprintf(stderr, "pictures were rendered before the title showed\n");
                return QApplication::exit(2);
            }
            Once_rendering_ahead(pictures, [](bool rendering) {
                if (rendering) return Close_title();
                std::fprintf(stderr, "no picture is rendered ahead once the title is painted\n");
                QApplication::exit(2);
            });
        });
    const Ending* ending = Ending_named(way);
    if (!ending) return 2;
    Answer_dialogs(QString::fromUtf8(ending->answer));
    // Played while the pictures render ahead on the worker, as a player's first moves are.
    return Run_game(app, [ending](const Pictures& pictures) {
        if (ending->act)
            Once_rendering_ahead(pictures, [ending](bool) { QTimer::singleShot(ending->delay_ms, qApp, ending->act); });
    });
}

struct ChildRun {
    QProcess::ExitStatus status;
    int exit_code;
    QString output;
};

// Runs this executable in `folder`, played the named way.
ChildRun Run_child(const QString& folder, const char* way)
{
    QProcess child;
    child.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);  // the zoom's settings stay here
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPlay), QString::fromUtf8(way)});
    const bool ended = child.waitForFinished(120'000);
    if (!ended) child.kill();
    return {ended ? child.exitStatus() : QProcess::CrashExit, child.exitCode(),
            QString::fromLocal8Bit(child.readAll())};
}

QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when the next copy could lock the save folder and its lock file (if any) at once.
bool Folder_is_free(const QString& folder)
{
    const auto lockable = [](const QString& path, int how) {
        const int fd = ::open(QFile::encodeName(path).constData(), how | O_CLOEXEC);
        if (fd < 0) return errno == ENOENT;
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    };
    return lockable(folder, O_RDONLY | O_DIRECTORY) && lockable(folder + QStringLiteral("/data.dat.lock"), O_RDONLY);
}

class GameEnds : public testing::TestWithParam<Ending> {};
}

TEST_P(GameEnds, CleanlyEveryTime)
{
    const Ending& ending = GetParam();
    const QByteArray fresh = Read(QStringLiteral(ASSETS_DIR "/data.dat"));
    for (int run = 0; run < kRunsPerEnding; ++run) {
        SCOPED_TRACE(run);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (ending.with_save) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(ASSETS_DIR "/data.dat"), folder.filePath("data.dat")));
        }
        const ChildRun r = Run_child(folder.path(), ending.name);
        EXPECT_EQ(r.status, QProcess::NormalExit) << r.output.toStdString();
        EXPECT_EQ(r.exit_code, ending.exit_code) << r.output.toStdString();
        EXPECT_FALSE(r.output.contains(QLatin1String("Sanitizer")) || r.output.contains(QLatin1String("runtime error")))
            << r.output.toStdString();
        EXPECT_TRUE(Folder_is_free(folder.path()));
        if (ending.with_save) {
            EXPECT_EQ(Read(folder.filePath("data.dat")) != fresh, ending.saves);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, GameEnds, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST(Program, RendersThePicturesAheadOnceTheTitleIsPainted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(QStringLiteral(ASSETS_DIR "/data.dat"), folder.filePath("data.dat")));
    const ChildRun r = Run_child(folder.path(), "RenderAhead");
    EXPECT_EQ(r.status, QProcess::NormalExit) << r.output.toStdString();
    EXPECT_EQ(r.exit_code, 0) << r.output.toStdString();
}

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], kPlay) == 0) return Play(argc, argv, argv[i + 1]);
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);  // for applicationFilePath
    return RUN_ALL_TESTS();
}

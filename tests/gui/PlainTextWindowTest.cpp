// Text from the high-score file shown on the real window, with the real file layer in a
// directory of its own: markup in a line is shown as the characters it is made of, in the
// error box, in the list's rows and through accessibility, and nothing it names is loaded.

#include "gui/Appearance.h"
#include "gui/PanelView.h"
#include "scores/FileLayer.h"
#include "scores/HighScoreTable.h"
#include "scores/HighScoreWriter.h"
#include "support/FreeRandom.h"
#include "support/RecordingSound.h"
#include "support/ScratchDirectory.h"
#include "support/ShownWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct MarkupCase {
    const char* name;
    const char* text;
};

void PrintTo(const MarkupCase& c, std::ostream* out) {
    *out << c.text;
}

const MarkupCase MarkupCases[] = {
    {"Bold", "<b>bold</b>"},
    {"ImageOfAnEndlessDevice", "<img src=\"/dev/zero\">"},
    {"ImageFromAFifo", "<img src=\"p\">"},
    {"HugeImage", "<img width=30000 height=30000 src=x>"},
    {"Link", "<a href=x>link</a>"},
    {"Entity", "&amp;"},
    {"EntityInMarkup", "<i>&lt;&amp;&gt;</i>"},
    {"Table", "<table><tr><td>cell</td></tr></table>"},
    {"UnclosedTag", "<b"},
    {"LoneAngle", "a < b"},
    {"Heading", "<h1>Big</h1>"},
    {"Break", "one<br>two"},
};

// The FIFO "p" in the working directory, watched while a case runs. A reader that opens it
// is let through at once (its read sees the end of the file) and noted, so a box that opens
// what its text names cannot hang the test. A case that still has not ended within a minute
// ends the test program with a message, since a hung event loop could not report it.
class FifoWatch {
public:
    explicit FifoWatch(std::string name) : name_(std::move(name)) {
        thread_ = std::thread([this] { Watch(); });
    }
    ~FifoWatch() {
        stop_ = true;
        thread_.join();
    }
    bool Opened() const { return opened_; }

private:
    void Watch() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!stop_) {
            // Opening the writing end without waiting succeeds only while a reader has it open.
            const int writer = ::open(name_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                opened_ = true;
                ::close(writer);
            }
            if (std::chrono::steady_clock::now() > deadline) {
                std::fprintf(stderr, "the case has not ended after a minute\n");
                std::_Exit(EXIT_FAILURE);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::string name_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

// What an error box showed while it was up.
struct SeenBox {
    std::string text;
    Qt::TextFormat format = Qt::AutoText;
    // The box's labels that carry text, with their format and what accessibility reads.
    std::vector<std::string> labelTexts;
    std::vector<Qt::TextFormat> labelFormats;
    std::vector<std::string> labelNames;
    QSize frame;
    QSize screen;
};

class WindowOverTheFile : public ScratchDirectory {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        ASSERT_EQ(::mkfifo("p", 0600), 0);
        fifo_.emplace("p");
    }
    void TearDown() override {
        watch_.stop();
        window_.reset();
        fifo_.reset();
        ScratchDirectory::TearDown();
    }

    static void WriteFile(const std::string& content) {
        std::ofstream(HighScoreFileName, std::ios::binary) << content;
    }

    // Starts the window over the file in the working directory; every error box that comes
    // up from then on is looked at and closed with OK.
    void Start() {
        watch_.setInterval(5);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            SeenBox& seen = boxes_.emplace_back();
            seen.text = box->text().toStdString();
            seen.format = box->textFormat();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;
                seen.labelTexts.push_back(label->text().toStdString());
                seen.labelFormats.push_back(label->textFormat());
                QAccessibleInterface* access = QAccessible::queryAccessibleInterface(label);
                seen.labelNames.push_back(access ? access->text(QAccessible::Name).toStdString()
                                                 : std::string());
            }
            seen.frame = box->frameGeometry().size();
            seen.screen = box->screen()->availableGeometry().size();
            box->accept();
        });
        watch_.start();
        window_ = std::make_unique<ShownWindow>(game_);
    }

    // The end of a game won as Mordi with the given score, as the engine leaves it.
    void Win(int score) {
        game_.WinnerScore = score;
        game_.form.LandNamn.Text = "Mordi";
        game_.OpenHighScoreEntry();
        window_->Sync();
    }

    QListWidget* List() {
        return qobject_cast<QListWidget*>(window_->WidgetFor(game_.form.HighList));
    }

    // The first row of the list as the list shows it, and as accessibility reads it.
    void ExpectFirstRow(const std::string& row) {
        game_.Button1Click();
        window_->Sync();
        QListWidget* list = List();
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->count(), 1);
        EXPECT_EQ(list->item(0)->text().toStdString(), row);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(access, nullptr);
        QAccessibleInterface* first = nullptr;
        for (int i = 0; i < access->childCount() && !first; ++i) {
            QAccessibleInterface* child = access->child(i);
            if (child && child->role() == QAccessible::ListItem) first = child;
        }
        ASSERT_NE(first, nullptr) << "the list's rows are not exposed";
        EXPECT_EQ(first->text(QAccessible::Name).toStdString(), row);
    }

    FreeRandom random_{5};
    RecordingSound sound_;
    Game game_{random_, sound_, RealFiles()};
    std::optional<FifoWatch> fifo_;
    QTimer watch_;
    std::unique_ptr<ShownWindow> window_;
    std::vector<SeenBox> boxes_;
};

class MarkupOnTheWindow : public WindowOverTheFile,
                          public ::testing::WithParamInterface<MarkupCase> {};

TEST_P(MarkupOnTheWindow, ABadScoreLineIsQuotedInTheBoxCharacterForCharacter) {
    WriteFile(std::string(GetParam().text) + "\r\n");
    Start();
    const std::string expected =
        "'" + std::string(GetParam().text) + "' is not a valid integer value.";
    ASSERT_EQ(boxes_.size(), 1u) << "one error box comes up at start-up";
    const SeenBox& box = boxes_.front();
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.format, Qt::PlainText);
    ASSERT_EQ(box.labelTexts.size(), 1u) << "one label holds the text";
    EXPECT_EQ(box.labelTexts.front(), expected);
    EXPECT_EQ(box.labelFormats.front(), Qt::PlainText) << "the box reads its text as markup";
    EXPECT_EQ(box.labelNames.front(), expected);
    EXPECT_LE(box.frame.width(), box.screen.width());
    EXPECT_LE(box.frame.height(), box.screen.height());
    EXPECT_FALSE(fifo_->Opened()) << "the box opened a file its text names";
}

TEST_P(MarkupOnTheWindow, ARowOfTheFileIsListedCharacterForCharacter) {
    HighScoreTable table = DefaultHighScoreTable();
    table.Rows[0] = std::string("10000   Inhab.  Mordi  ") + GetParam().text;
    WriteFile(FormatHighScoreFile(table));
    Start();
    EXPECT_TRUE(boxes_.empty());
    ExpectFirstRow(table.Rows[0]);
    EXPECT_FALSE(fifo_->Opened()) << "the list opened a file a row names";
}

TEST_P(MarkupOnTheWindow, ANameTypedIsSavedAndListedCharacterForCharacter) {
    Start();
    Win(57);
    auto* box = qobject_cast<QLineEdit*>(window_->WidgetFor(game_.form.HighText));
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(box->text(), QString::fromUtf8(GetParam().text));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(boxes_.empty());

    const std::string row = std::string("57000   Inhab.  Mordi  ") + GetParam().text;
    std::ifstream saved(HighScoreFileName, std::ios::binary);
    std::string line;
    for (int i = 0; i < 11; ++i) std::getline(saved, line);
    EXPECT_EQ(line, row + "\r");
    ExpectFirstRow(row);
    EXPECT_FALSE(fifo_->Opened());
}

// The window's labels are drawn from their text as it stands: a label showing markup is as
// wide as the characters of the markup, not as what the markup would render.
TEST_P(MarkupOnTheWindow, ALabelIsLaidOutFromItsCharacters) {
    Start();
    Label& label = game_.form.LandNamn;
    label.Text = GetParam().text;
    label.Visible = true;
    window_->Sync();
    ASSERT_NE(label.Parent, nullptr);
    auto* view = dynamic_cast<PanelView*>(window_->WidgetFor(*label.Parent));
    ASSERT_NE(view, nullptr);
    const QFontMetricsF metrics(QFont(ToQFont(label.font), view));
    EXPECT_NEAR(view->Bounds(label).width(),
                metrics.horizontalAdvance(QString::fromUtf8(GetParam().text)), 1.0);
    EXPECT_FALSE(fifo_->Opened());
}

// A save under a file-size limit of no bytes gives the shortest error text there is; its box
// still leaves room for the whole caption in a title bar, between the bar's buttons on both
// sides of it.
TEST_F(WindowOverTheFile, AShortErrorLeavesRoomForTheWholeCaption) {
    Start();
    Win(57);
    auto* box = qobject_cast<QLineEdit*>(window_->WidgetFor(game_.form.HighText));
    ASSERT_NE(box, nullptr);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit nothing = before;
    nothing.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &nothing), 0);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_.front().text, "Disk full.");
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int buttons = 3 * (metrics.height() + 4);
    EXPECT_GE(boxes_.front().frame.width(), metrics.horizontalAdvance("Dravmoor") + 2 * buttons);
    EXPECT_FALSE(std::ifstream(HighScoreFileName).is_open()) << "a file was written past the limit";
}

INSTANTIATE_TEST_SUITE_P(Markup, MarkupOnTheWindow, ::testing::ValuesIn(MarkupCases),
                         [](const ::testing::TestParamInfo<MarkupCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

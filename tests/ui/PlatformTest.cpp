// The layer over Qt: text conversion, dialog settings, the handler edge.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <stdexcept>

#include "UiTestSupport.h"
#include "model/Result.h"
#include "platform/Ansi.h"
#include "platform/Guard.h"
#include "platform/QtMessages.h"
#include "support/TestSupport.h"

namespace {

TEST(AnsiTest, WindowsCodesBecomeTheirUnicodeCharactersAndBack) {
    struct TCase {
        std::string Ansi;
        const char* Utf8;
    };
    // Two literals are split because a hex escape takes every hex digit after it: "\xB0C" would
    // read as the one escape B0C, too large for a char, and the "e" after \xDF would be swallowed
    // likewise. A space or a backslash ends the others.
    const TCase cases[] = {
        {"kN/m", "kN/m"},
        {"20 \xB0"
         "C",
         "20 °C"},
        {"cm\xB2 cm\xB3", "cm² cm³"},
        {"\x80 5", "€ 5"},
        {"\x96\x93\x94", "–“”"},
        {"Stra\xDF"
         "e \xE9",
         "Straße é"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Utf8);
        EXPECT_EQ(FromAnsi(c.Ansi), QString::fromUtf8(c.Utf8));
        EXPECT_EQ(ToAnsi(QString::fromUtf8(c.Utf8)), c.Ansi);
    }
    // What Windows-1252 cannot hold is marked, not dropped, and the caller
    // learns of it; a '?' typed as such is no loss.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("σ=5")), "?=5");
    for (const auto& [utf8, lost] : {std::pair{"σ=5", true}, std::pair{"Straße é €", false},
                                     std::pair{"why?", false}, std::pair{"日本", true}}) {
        // Starts as the opposite of the expected value, so ToAnsi has to write the flag in both
        // directions: for "why?" it goes in as true and must come out false.
        bool flag = !lost;
        ToAnsi(QString::fromUtf8(utf8), flag);
        EXPECT_EQ(flag, lost) << utf8;
    }
    // Every byte survives the way out and back.
    std::string all;
    // Counts in an int, since a char could not reach the end value 256. Zero is left out, so 255
    // bytes make the trip.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(ToAnsi(FromAnsi(all)), all);
}

TEST(DialogSettingsTest, FiltersBecomeQtFilters) {
    // A label that already shows its mask does not get it twice; in the pairs below, a bare label
    // gains the mask in brackets, pairs are joined by ";;" and a ";" between masks becomes a
    // space.
    EXPECT_EQ(QtFilter("Kavelorn files (*.kvl)|*.kvl"), "Kavelorn files (*.kvl)");
    EXPECT_EQ(QtFilter("text files (*.txt)|*.txt"), "text files (*.txt)");
    EXPECT_EQ(QtFilter("Structures|*.kvl|All|*.*"), "Structures (*.kvl);;All (*.*)");
    EXPECT_EQ(QtFilter("Pictures|*.png;*.bmp"), "Pictures (*.png *.bmp)");
}

TEST(DialogSettingsTest, DefaultExtensionIsAddedOnlyToANameWithoutOne) {
    EXPECT_EQ(WithDefaultExt("/tmp/bridge", "kvl"), "/tmp/bridge.kvl");
    EXPECT_EQ(WithDefaultExt("/tmp/bridge.txt", "kvl"), "/tmp/bridge.txt");
    // The dot in the directory "v1.2" does not count as an extension; only the last part of the
    // path decides.
    EXPECT_EQ(WithDefaultExt("/tmp/v1.2/bridge", "kvl"), "/tmp/v1.2/bridge.kvl");
    EXPECT_EQ(WithDefaultExt("", "kvl"), "");
}

TEST(HandlerEdgeTest, RunTimeErrorEndsTheActionWithItsMessage) {
    TestApplication();
    TRecordingDialogs dialogs;
    int after = 0;
    const bool done = Guarded([&] {
        throw ERunTimeError(std::string("Invalid numeric format"));
        ++after;
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{"Invalid numeric format"});

    EXPECT_FALSE(Guarded([] { throw std::out_of_range("vector::_M_range_check"); }));
    // An int carries no message, so further down only some non-empty text is required for it.
    EXPECT_FALSE(Guarded([] { throw 42; }));
    // Must stop the test on failure, because the next lines index entries 1 and 2.
    ASSERT_EQ(dialogs.Texts("error").size(), 3u);
    EXPECT_EQ(dialogs.Texts("error")[1], "vector::_M_range_check");
    EXPECT_FALSE(dialogs.Texts("error")[2].empty());
    EXPECT_TRUE(Guarded([] {}));
    // Still three: the action that succeeded opened no dialog.
    EXPECT_EQ(dialogs.Calls.size(), 3u);
}

class TThrowingObject final : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw ERunTimeError(std::string("File not found"));
        return QObject::event(e);
    }
};

// Qt allows one application object per process, so this runs only where no earlier test has
// created one.
TEST(HandlerEdgeTest, NothingEscapesIntoTheEventLoop) {
    // QCoreApplication keeps a reference to argc and uses argv while it lives, so these are
    // declared before the application and outlive it.
    int argc = 1;
    char name[] = "edge";
    char* argv[] = {name, nullptr};
    // The test program's own application is a plain one; this checks ours.
    if (QCoreApplication::instance() != nullptr)
        GTEST_SKIP() << "an application exists already";
    TKavelornApplication app(argc, argv);
    TRecordingDialogs dialogs;
    TThrowingObject target;
    QEvent event(QEvent::User);
    // sendEvent delivers through the notify of the existing application object, so the exception
    // thrown in target's event() has to be stopped there and turned into the dialog checked next.
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&target, &event));
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{"File not found"});
}

TEST(CoreMessagesTest, CoreMessagesReachTheMessageBoxes) {
    TestApplication();
    TRecordingDialogs dialogs;
    InstallQtMessages();
    dialogs.YesNoAnswers = {true};
    ShowMessage("First enter Joint and Member data.");
    EXPECT_TRUE(AskYesNo("This filename already exists. Replace?"));
    ShowError("Structure unstable");
    SetMessages(nullptr);
    EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"info", "yesno", "error"}));
    EXPECT_EQ(dialogs.Calls[0].Text, "First enter Joint and Member data.");
    EXPECT_EQ(dialogs.Calls[1].Text, "This filename already exists. Replace?");
    EXPECT_EQ(dialogs.Calls[2].Text, "Structure unstable");
}

} // namespace

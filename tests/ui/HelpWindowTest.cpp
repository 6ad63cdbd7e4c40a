// Our help window: a topic behind every help context number of the program.
#include "ui/help/HelpWindow.h"
#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpTopics.h"

namespace {

TEST(HelpTopicsTest, EveryContextNumberHasItsOwnTopic) {
    const int32_t numbers[] = {10,  100, 205, 206, 207, 208, 209, 211, 212, 213, 214,  2095,
                               301, 501, 502, 503, 504, 505, 506, 507, 508, 509, 2053, 2062};
    for (int32_t n : numbers) {
        SCOPED_TRACE(n);
        const THelpTopic* topic = FindHelpTopic(n);
        // A null topic must end the test here, since the lines below read through the pointer.
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->Context, n);
        EXPECT_GT(std::string(topic->Title).size(), 2u);
        EXPECT_GT(std::string(topic->Text).size(), 40u);
    }
    // As each number was found under its own Context, equal sizes mean the list holds no further
    // topics and none twice.
    EXPECT_EQ(HelpTopics().size(), std::size(numbers));
    EXPECT_EQ(FindHelpTopic(0), nullptr);
}

TEST(HelpWindowTest, ShowsTheTopicOfTheNumberAndTellsAnUnknownOne) {
    TestApplication();
    THelpWindow window;
    window.ShowTopic(HelpContext::SupportTable);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Topic(), 207);
    EXPECT_TRUE(window.TopicText().startsWith("Support joints"));
    // An unknown number still gives a text, which names the number.
    window.ShowTopic(12345);
    EXPECT_TRUE(window.TopicText().contains("12345"));
}

TEST(HelpWindowTest, QtHelpOpensTheInstalledViewerAtTheNumber) {
    TestApplication();
    int32_t shown = 0;
    SetHelpViewer([&](int32_t context) { shown = context; });
    TQtDialogs().Help(2095);
    EXPECT_EQ(shown, 2095);
    // The viewer refers to the local variable shown, so it is taken out again before that variable
    // ends.
    SetHelpViewer(nullptr);
}

} // namespace

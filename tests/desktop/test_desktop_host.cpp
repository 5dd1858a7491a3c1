// Sharing on the desktop, which has no share sheet: the player reads in one line where the
// picture went.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "desktop/desktop_host.h"
#include "tests/support/test_engine.h"

namespace {

using namespace tumblekin::desktop;

const engine::HostMethod kShare{"com/orvanta/tumblekin/AndroidJNI", "SaveImageAndroidJNI",
                                "(Ljava/lang/String;)V"};

TEST(DesktopHost, SharingSaysWhereThePictureIsOrThatThereIsNone) {
    testing_support::TempDir writable;
    std::ostringstream notices;
    DesktopHostBackend host({writable.path(), {}, nullptr, nullptr, nullptr, &notices});
    const std::string picture = (writable.path() / "Image_Save.png").string();

    host.callStatic(kShare, {"Image_Save.png"});  // the capture could not be saved
    std::ofstream(writable.path() / "Image_Save.png") << "png";
    host.callStatic(kShare, {"Image_Save.png"});

    EXPECT_EQ(notices.str(), "The picture could not be saved to " + picture + "\n" +
                                 "Picture saved to " + picture + "\n");
}

}  // namespace

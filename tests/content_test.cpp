/*
 * Checks the pictures built into the program: that they decode, that icons and cursors are 32 by
 * 32 with an alpha channel, and that some pictures have an exact pixel size. The first test walks
 * the resource folders, the second goes through a fixed table.
 */
#include "support.h"

#include <QDirIterator>
#include <QImageReader>

namespace tests {
namespace {

TEST(Content, EveryPictureDecodes)
{
    int count = 0;
    for (const char* folder : {":/greeting", ":/worldclock", ":/calendar", ":/staff", ":/paloria", ":/belgium"}) {
        QDirIterator files(folder, {"*.jpg", "*.gif", "*.bmp", "*.ico", "*.cur"}, QDir::Files,
                           QDirIterator::Subdirectories);
        for (; files.hasNext(); ++count) {
            const QString path = files.next();
            const QImage image(path);
            EXPECT_FALSE(image.isNull()) << path.toStdString();
            if (path.endsWith(".ico") || path.endsWith(".cur")) {
                EXPECT_TRUE(image.size() == QSize(32, 32) && image.hasAlphaChannel()) << path.toStdString();
            }
        }
    }
    // A folder missing from the resources yields no files and no failure, so the total is what
    // shows that pictures were found at all.
    EXPECT_GT(count, 29);
}

// Invisible controls lie on these at fixed places, so they cannot be replaced by pictures of another size.
TEST(Content, PicturesUnderControlsHaveTheirSize)
{
    const std::pair<const char*, QSize> cases[] = {
        {":/greeting/background.jpg", {1024, 744}}, {":/greeting/introduction.jpg", {575, 765}},
        {":/greeting/hymn.jpg", {576, 768}},        {":/greeting/tree.jpg", {432, 645}},
        {":/greeting/bell-left.jpg", {72, 60}},     {":/greeting/bell-right.jpg", {72, 60}},
        {":/greeting/bauble.jpg", {33, 35}},        {":/paloria/page-1.jpg", {1024, 768}},
        {":/paloria/page-2.jpg", {1024, 768}},      {":/belgium/page.jpg", {1024, 768}},
    };
    // The reader takes the size from the file's header, without decoding the picture.
    for (const auto& [path, size] : cases)
        EXPECT_TRUE(QImageReader(path).size() == size) << path;
}

} // namespace
} // namespace tests

#include "core/prelude.h"
#include "engine/canvas/sprite.h"
#include "engine/render/bitmap.h"
#include "engine/skeleton/skeleton_data.h"
#include "platform/assets.h"

#include <gtest/gtest.h>

namespace Vexlo
{

namespace
{

// As `Sprite::Load` and `SkeletonData::Load` name them.
std::vector<std::string> ArtNames(std::string_view extension)
{
    std::vector<std::string> names;
    for (std::filesystem::path file : Platform::Assets::List("art"))
        if (file.extension() == extension)
            names.push_back(file.lexically_relative("art").replace_extension());
    return names;
}

// The rasteriser skips what it cannot read without a word.
TEST(ArtTest, EveryDrawingShowsSomething)
{
    ASSERT_FALSE(ArtNames(".svg").empty());
    for (const std::string& name : ArtNames(".svg"))
    {
        const Bitmap picture = Sprite::Load(name).Rasterise({32, 32});
        const std::span pixels(picture.data(), picture.width() * picture.height());
        EXPECT_TRUE(std::ranges::any_of(pixels, [](const Pixel& pixel) { return pixel.a > 0; })) << name;
    }
}

// A skin's picture is otherwise not looked for until it is drawn.
TEST(ArtTest, EverySkeletonFindsItsPictures)
{
    ASSERT_FALSE(ArtNames(".json").empty());
    for (const std::string& name : ArtNames(".json"))
    {
        const auto skeleton = SkeletonData::Load(name);
        for (const SlotData& slot : skeleton->slots)
            EXPECT_TRUE(slot.sprite.empty() || Sprite::Load(slot.sprite)) << name;
        for (const SkinData& skin : skeleton->skins)
            for (const AttachmentData& attachment : skin.attachments)
                EXPECT_TRUE(attachment.sprite.empty() || Sprite::Load(attachment.sprite)) << name;
    }
}

} // namespace

} // namespace Vexlo

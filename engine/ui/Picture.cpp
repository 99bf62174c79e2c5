#include "engine/ui/Picture.h"

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"

namespace eng {

SpriteFrame* loadPicture(const std::string& name, PictureSource source) {
    if (name.empty()) return nullptr;
    switch (source) {
        case PictureSource::File:
            return SpriteFrame::createWithFile(name);
        case PictureSource::Frame:
            return SpriteFrameCache::shared().spriteFrameByName(name);
        case PictureSource::FileOrFrame:
            break;
    }
    if (FileUtils::shared().isFileExist(name)) return SpriteFrame::createWithFile(name);
    if (SpriteFrameCache::shared().hasSpriteFrame(name)) return SpriteFrameCache::shared().spriteFrameByName(name);
    reportMissingAsset("picture (neither a file nor a sprite frame)", name);
    return nullptr;
}

void showPicture(Sprite& sprite, SpriteFrame* frame) {
    if (frame) {
        sprite.setDisplayFrame(frame);
    } else {
        sprite.setTexture(nullptr);
    }
}

}  // namespace eng

/*
 * Reads the tab-separated set list into entries and builds a Set from an entry. setWithoutDecoding
 * puts placeholder sprites and lazy picture handles in place; loadSet then adds the splash and the
 * icons. A full picture is a closure that finds and decodes its file, or calls the painter, when
 * its handle is first asked for the sprite. Painted pixels pass through rgbToRgba, which checks
 * their size and turns the rows over. Failures leave as exceptions.
 */
#include "catalogue/set_files.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/base/format.h"
#include "platform/files/resources.h"

namespace {

constexpr char listFile[] = "Pictures/sets.txt";

// Pads the index to two digits: "icon" and 7 give icon_07.jpg.
std::string numbered(const char* stem, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%02d.jpg", stem, index);
    return name;
}

std::string inSet(const SetEntry& entry, const std::string& file) {
    return "Pictures/" + entry.folder + "/" + file;
}

// A board's picture: its pieces are cut from it, then only the file's bytes stay.
std::shared_ptr<eng::Texture> decodeFile(const std::filesystem::path& file) {
    eng::ImageResult image = eng::loadImageFileKept(file);
    if (!image) throw std::runtime_error(image.error);
    return image.texture;
}

// Icons and splashes are only drawn: decoded when first shown, their pixels
// then go to the renderer.
std::shared_ptr<eng::Texture> decodeAsset(const std::string& relative) {
    auto file = eng::Resources::find(relative);
    if (!file) throw std::runtime_error("picture set: " + relative + " is missing");
    eng::ImageResult image = eng::loadImageFileWhenDrawn(*file);
    if (!image) throw std::runtime_error(image.error);
    return image.texture;
}

// The text after the last tab is added once the loop ends, so a line always gives one field more
// than it has tabs. Empty fields are kept: two tabs in a row yield an empty string between them,
// which lets the caller count columns.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));
    return fields;
}

// The file is looked for when the picture is first played, so one that arrives after the set was
// read is used (a browser fetches the pictures once the gallery shows); the painter draws the
// same picture where there is none.
LazyPicture pictureOf(const SetEntry& entry, int index, const PicturePainter& painter) {
    const std::string file = numbered("picture", index);
    const std::string relative = inSet(entry, file);
    // Without a painter a missing file can never be made up for, so it is reported while the set
    // is built and not in the middle of play.
    if (!painter && !eng::Resources::find(relative))
        throw std::runtime_error("picture set: " + relative + " is missing and nothing paints it");
    // Drops the four characters of ".jpg": folder "cat" and index 3 give cat_picture_03.
    const std::string name = entry.folder + "_" + file.substr(0, file.size() - 4);
    // Everything is captured by value, as the entry and the caller's painter may be gone by the
    // time the picture is played.
    return LazyPicture([relative, painter, index, name] {
        if (auto path = eng::Resources::find(relative))
            return eng::Sprite::whole(decodeFile(*path));
        if (!painter)
            throw std::runtime_error("picture set: " + relative +
                                     " is missing and nothing paints it");
        auto texture = textureFromRgb(painter(index, fullPictureSize), fullPictureSize);
        texture->name = name;
        return eng::Sprite::whole(std::move(texture));
    });
}

// Unlike pictureOf, this looks for the file at once, so a big picture that arrives after the set
// was built is not used. A missing one is no error and leaves an empty place.
LazyPicture bigPictureOf(const SetEntry& entry, int index) {
    char file[40];
    std::snprintf(file, sizeof file, "picture_%02d_big.jpg", index);
    if (auto path = eng::Resources::find(inSet(entry, file)))
        return LazyPicture([path = *path] { return eng::Sprite::whole(decodeFile(path)); });
    return {};
}

} // namespace

std::vector<SetEntry> readSetList() {
    auto text = eng::Resources::loadText(listFile);
    if (!text)
        throw std::runtime_error(std::string("picture set list ") + listFile + " is missing");
    std::vector<SetEntry> sets;
    std::istringstream lines(*text);
    std::string line;
    // Blank lines are skipped but still counted, so the number in an error is the line's place in
    // the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline removes only the line feed, so a list with Windows line ends would otherwise
        // carry a carriage return in each title.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        auto fields = splitTabs(line);
        SetEntry entry;
        // The title may be empty, but the tab before it must be there, or the line has three
        // fields and is refused.
        if (fields.size() != 4 || !eng::parseInt(fields[0], entry.index) || fields[1].empty() ||
            fields[2].empty())
            throw std::runtime_error(std::string(listFile) + " line " + std::to_string(number) +
                                     ": expected index, folder, name and title");
        entry.folder = std::move(fields[1]);
        entry.setName = std::move(fields[2]);
        entry.title = std::move(fields[3]);
        sets.push_back(std::move(entry));
    }
    return sets;
}

Set loadSet(const SetEntry& entry, PicturePainter painter) {
    Set set = setWithoutDecoding(entry, std::move(painter));
    set.splash = decodeSetSplash(entry);
    // The icon list already has its 40 entries from setWithoutDecoding. Here the placeholders are
    // replaced, not filled in place, which is fine because nothing else has seen this set yet.
    for (int index = 0; index < picturesPerSet; ++index)
        set.setIcons[size_t(index)] = decodeSetIcon(entry, index);
    return set;
}

Set setWithoutDecoding(const SetEntry& entry, PicturePainter painter) {
    Set set;
    set.setID = entry.index;
    set.setName = entry.setName;
    for (int index = 0; index < picturesPerSet; ++index) {
        // Each thumbnail gets a sprite object of its own, so filling one later does not change the
        // others.
        set.setIcons.push_back(std::make_shared<eng::Sprite>());
        set.setImages.push_back(pictureOf(entry, index, painter));
        set.bigImages.push_back(bigPictureOf(entry, index));
    }
    // Adds empty handles at 40, 41 and 42 to both lists, so the own picture places are valid
    // indexes. setIcons stays at 40.
    set.setImages.resize(picturesPerSet + ownPicturePlaces);
    set.bigImages.resize(picturesPerSet + ownPicturePlaces);
    return set;
}

std::shared_ptr<eng::Texture> decodeSetSplash(const SetEntry& entry) {
    return decodeAsset(inSet(entry, "splash.jpg"));
}

std::shared_ptr<eng::Sprite> decodeSetIcon(const SetEntry& entry, int index) {
    return eng::Sprite::whole(decodeAsset(inSet(entry, numbered("icon", index))));
}

void rgbToRgba(const std::vector<uint8_t>& rgb, int size, uint8_t* rgba) {
    // The test for a size below 1 comes first, so a negative size never reaches the conversion to
    // an unsigned number.
    if (size < 1 || rgb.size() != std::size_t(size) * size * 3)
        throw std::invalid_argument("a painted picture of " + std::to_string(rgb.size()) +
                                    " bytes is not " + std::to_string(size) + " x " +
                                    std::to_string(size) + " RGB");
    for (int y = 0; y < size; ++y) {
        // Rows are read from the far end: with size 4, target row 0 takes source row 3. The
        // conversion to size_t comes before the multiplications so that large sizes do not
        // overflow int.
        const uint8_t* from = rgb.data() + std::size_t(size - 1 - y) * size * 3;
        uint8_t* to = rgba + std::size_t(y) * size * 4;
        for (int x = 0; x < size; ++x) {
            to[4 * x] = from[3 * x];
            to[4 * x + 1] = from[3 * x + 1];
            to[4 * x + 2] = from[3 * x + 2];
            to[4 * x + 3] = 255;
        }
    }
}

std::shared_ptr<eng::Texture> textureFromRgb(const std::vector<uint8_t>& rgb, int size) {
    // A negative size is taken as 0 here, so the buffer stays empty and rgbToRgba throws its clear
    // error instead of a huge allocation failing first.
    std::vector<uint8_t> rgba(std::size_t(std::max(size, 0)) * std::size_t(std::max(size, 0)) * 4);
    rgbToRgba(rgb, size, rgba.data());
    auto texture = std::make_shared<eng::Texture>(size, size);
    texture->setPixels(std::move(rgba));
    return texture;
}

// The generated pictures, sound effects and music.
#include "art/painter.h"
#include "sound/sounds.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Picture = std::vector<uint8_t>;

// Painting is a pure function, so the pictures may be painted on all cores in any order.
std::vector<Picture> paintSet(int setIndex, int size) {
    // Sized before any thread starts, so each thread writes to elements of its own and the vector
    // never moves them; no lock is needed.
    std::vector<Picture> pictures(art::picturesPerSet);
    // The shared counter hands each index to exactly one thread. Every thread stops at the first
    // number past the end, so slow pictures do not hold up the others.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < art::picturesPerSet; i = next++)
            pictures[std::size_t(i)] = art::paintPicture(setIndex, i, size);
    };
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread paints as well: 8 cores give 7 extra
    // threads. hardware_concurrency may return 0, and then the caller paints alone.
    for (unsigned t = 1; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        threads.emplace_back(work);
    work();
    // The threads use this function's local variables by reference, so all must have ended before
    // it returns.
    for (std::thread& t : threads)
        t.join();
    return pictures;
}

// The average gap between matching bytes, from 0 for equal pictures to 255. Both pictures must
// have the same size, and it must not be zero, since it is the divisor.
double meanDifference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size());
}

// The detail is a root mean square in colour levels of 0 to 255; the cell is counted from 0,
// starting at the picture's first byte.
struct Flattest {
    double detail;
    int cellX, cellY;
};

// Splits the picture into grid x grid cells and finds the one with the least detail. A cell's
// detail is what is left once its best-fitting plane (a gradient) is taken away, so a clear sky
// counts as flat however its colour runs; the most detailed colour channel counts.
Flattest flattestCell(const Picture& rgb, int size, int grid) {
    // The starting value is above anything bytes can reach, so the first cell replaces it.
    Flattest worst{1e9, -1, -1};
    // Rounds down, so a size that is no multiple of the grid leaves a strip unexamined. The
    // callers use 1024 / 16 = 64 and 256 / 16 = 16.
    int cell = size / grid;
    // The centre of the cell, 31.5 for 64 pixels. Offsets measured from it add up to zero, which
    // lets the mean and the two slopes be worked out independently of each other. A cell needs at
    // least 2 pixels a side, or the slopes would divide by zero.
    double mid = (cell - 1) * 0.5;
    for (int gy = 0; gy < grid; ++gy) {
        for (int gx = 0; gx < grid; ++gx) {
            double detail = 0;
            for (int c = 0; c < 3; ++c) {
                auto at = [&](int x, int y) {
                    return double(rgb[(std::size_t(gy * cell + y) * std::size_t(size) +
                                       std::size_t(gx * cell + x)) *
                                          3 +
                                      std::size_t(c)]);
                };
                double sum = 0, sx = 0, sy = 0, xx = 0, yy = 0;
                for (int y = 0; y < cell; ++y) {
                    for (int x = 0; x < cell; ++x) {
                        double v = at(x, y);
                        sum += v;
                        sx += (x - mid) * v;
                        sy += (y - mid) * v;
                        xx += (x - mid) * (x - mid);
                        yy += (y - mid) * (y - mid);
                    }
                }
                // The least-squares plane: the mean is its height at the centre, bx and by are its
                // slopes per pixel across and down.
                double n = double(cell * cell), mean = sum / n, bx = sx / xx, by = sy / yy,
                       residual = 0;
                for (int y = 0; y < cell; ++y) {
                    for (int x = 0; x < cell; ++x) {
                        // What the plane does not explain. A pure ramp such as 10 + 2x leaves
                        // nothing here, while texture or an edge does.
                        double e = at(x, y) - (mean + bx * (x - mid) + by * (y - mid));
                        residual += e * e;
                    }
                }
                detail = std::max(detail, std::sqrt(residual / n));
            }
            if (detail < worst.detail) worst = {detail, gx, gy};
        }
    }
    return worst;
}

// Enough detail to tell one piece of a 256-piece board from another; a painted gradient
// sky scores well under 1.
constexpr double enoughDetail = 2.0;

} // namespace

TEST(PicturePainter, SameCallGivesSameBytes) {
    struct Case {
        int set, picture, size;
    };
    // The sizes include some that are no power of two, and one is odd.
    for (Case c :
         {Case{0, 0, 64}, Case{0, 17, 200}, Case{0, 39, 33}, Case{5, 3, 96}, Case{29, 39, 48}}) {
        SCOPED_TRACE("set " + std::to_string(c.set) + " picture " + std::to_string(c.picture));
        Picture first = art::paintPicture(c.set, c.picture, c.size);
        EXPECT_EQ(first.size(), std::size_t(c.size) * std::size_t(c.size) * 3);
        EXPECT_EQ(first, art::paintPicture(c.set, c.picture, c.size));
    }
    EXPECT_EQ(art::paintSplash(12, 80), art::paintSplash(12, 80));
}

TEST(PicturePainter, RejectsIndexesAndSizesOutOfRange) {
    EXPECT_THROW(art::paintPicture(-1, 0, 16), std::out_of_range);
    EXPECT_THROW(art::paintPicture(art::setCount, 0, 16), std::out_of_range);
    EXPECT_THROW(art::paintPicture(0, -1, 16), std::out_of_range);
    EXPECT_THROW(art::paintPicture(0, art::picturesPerSet, 16), std::out_of_range);
    // A bad size is told apart from a bad index by its exception type.
    EXPECT_THROW(art::paintPicture(0, 0, 0), std::invalid_argument);
    EXPECT_THROW(art::paintSplash(art::setCount, 16), std::out_of_range);
    // The smallest size allowed is one pixel, three bytes.
    EXPECT_EQ(art::paintPicture(3, 5, 1).size(), 3u);
}

TEST(PicturePainter, PlayedSetPicturesArePairwiseDistinct) {
    std::vector<Picture> pictures = paintSet(art::playedSet, 64);
    for (int i = 0; i < art::picturesPerSet; ++i)
        for (int j = i + 1; j < art::picturesPerSet; ++j)
            EXPECT_GT(meanDifference(pictures[std::size_t(i)], pictures[std::size_t(j)]), 12.0)
                << "pictures " << i << " and " << j;
}

TEST(PicturePainter, EveryRegionOfAPlayedPictureHasDetail) {
    // 16 x 16 cells match the pieces of a 256-piece board, each 64 pixels wide.
    const int size = 1024, grid = 16;
    std::vector<Picture> pictures = paintSet(art::playedSet, size);
    for (int i = 0; i < art::picturesPerSet; ++i) {
        // If the flattest cell passes, all others do too, so one check covers the whole picture.
        Flattest f = flattestCell(pictures[std::size_t(i)], size, grid);
        EXPECT_GE(f.detail, enoughDetail)
            << "picture " << i << " is plain in cell (" << f.cellX << ", " << f.cellY << ")";
    }
}

// Tests the measure itself: if flattestCell scored a smooth gradient highly, the test of the
// played pictures would prove nothing.
TEST(PicturePainter, DetailCheckCatchesAPlainSky) {
    const int size = 256;
    Picture sky(std::size_t(size) * size * 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &sky[(std::size_t(y) * size + std::size_t(x)) * 3];
            // Red runs from 60 to 60 + 255 * 150 / 256 = 209, so it fits a byte. Integer division
            // makes the ramp a staircase less than one level off a straight line, which is why the
            // score stays under 1.
            p[0] = uint8_t(60 + y * 150 / size);
            p[1] = uint8_t(130 + y * 100 / size);
            p[2] = uint8_t(220 + y * 30 / size);
        }
    EXPECT_LT(flattestCell(sky, size, 16).detail, enoughDetail);
    EXPECT_LT(flattestCell(sky, size, 16).detail, 1.0);
}

TEST(PicturePainter, ThemedSetsDifferWithinAndAcrossSets) {
    std::vector<Picture> firsts;
    for (int s = 1; s < art::setCount; ++s) {
        SCOPED_TRACE("set " + std::to_string(s));
        std::vector<Picture> pictures = paintSet(s, 48);
        for (int i = 0; i < art::picturesPerSet; ++i)
            for (int j = i + 1; j < art::picturesPerSet; ++j)
                EXPECT_GT(meanDifference(pictures[std::size_t(i)], pictures[std::size_t(j)]), 6.0)
                    << "pictures " << i << " and " << j;
        // One picture stands for its set when the sets are compared below. Set 1 is at index 0,
        // hence the + 1 in the message.
        firsts.push_back(pictures[0]);
    }
    for (std::size_t a = 0; a < firsts.size(); ++a)
        for (std::size_t b = a + 1; b < firsts.size(); ++b)
            EXPECT_GT(meanDifference(firsts[a], firsts[b]), 6.0)
                << "sets " << a + 1 << " and " << b + 1;
}

TEST(SetCatalogue, NamesAndFoldersSuitFileNames) {
    std::set<std::string> names, folders;
    for (int s = 0; s < art::setCount; ++s) {
        const art::SetInfo& info = art::setInfo(s);
        char folder[8];
        std::snprintf(folder, sizeof folder, "Set%02d", s);
        EXPECT_EQ(info.folder, folder);
        // Must come first, as all_of would accept an empty name.
        ASSERT_FALSE(info.name.empty());
        // isalpha is undefined for negative values, which a plain char can hold.
        EXPECT_TRUE(std::all_of(info.name.begin(), info.name.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0;
        })) << info.name;
        EXPECT_FALSE(info.title.empty());
        names.insert(std::string(info.name));
        folders.insert(std::string(info.folder));
    }
    // A set drops duplicates, so a full count means that no two names are equal.
    EXPECT_EQ(names.size(), std::size_t(art::setCount));
    EXPECT_EQ(art::setInfo(art::playedSet).name, "Classics");
    EXPECT_EQ(art::setInfo(1).name, "Birds");
    EXPECT_EQ(art::setInfo(29).name, "Jungle");
    EXPECT_THROW(art::setInfo(art::setCount), std::out_of_range);
}

TEST(SoundEffects, StartAndEndInSilenceWithoutClipping) {
    struct Clip {
        const char* name;
        std::function<sound::Samples()> make;
    };
    for (const Clip& clip :
         {Clip{"click", sound::click}, Clip{"pieceTurn", sound::pieceTurn},
          Clip{"pieceInPlace", sound::pieceInPlace}, Clip{"puzzleDone", sound::puzzleDone},
          Clip{"timerTick", sound::timerTick}, Clip{"wheelSnap", sound::wheelSnap}}) {
        SCOPED_TRACE(clip.name);
        sound::Samples s = clip.make();
        // Longer than a hundredth of a second, so the checks at both ends below stay within the
        // clip.
        ASSERT_GT(s.size(), std::size_t(sound::sampleRate / 100));
        EXPECT_LT(s.size(), std::size_t(sound::sampleRate * 3));
        // The limits for the ends are fractions of this peak, so a quiet clip is judged as
        // strictly as a loud one.
        float peak = 0;
        for (float v : s)
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
        // No step at either end: the sound swells in over its first samples instead of
        // jumping, and has faded out by its last millisecond.
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_LT(std::fabs(s[i]), peak * 0.3f) << "sample " << i;
        std::size_t ms = std::size_t(sound::sampleRate / 1000);
        for (std::size_t i = 0; i < ms; ++i)
            EXPECT_LT(std::fabs(s[s.size() - 1 - i]), peak * 0.1f)
                << "sample " << s.size() - 1 - i << " from the end";
    }
}

TEST(ShippedMusic, LastsThirtySecondsAndLoopsWithoutAClick) {
    const char* assets = std::getenv("JIGSAW_ASSETS");
    ASSERT_NE(assets, nullptr) << "JIGSAW_ASSETS names the built assets folder";
    std::filesystem::path file = std::filesystem::path(assets) / "Sounds" / "music.ogg";
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(file.string().c_str(), &vf), 0) << "cannot open " << file;
    vorbis_info* info = ov_info(&vf, -1);
    // The info belongs to the open file, so channels and rate are copied out before ov_clear.
    int channels = info->channels;
    double rate = double(info->rate);
    double seconds = double(ov_pcm_total(&vf, -1)) / rate;
    std::vector<std::vector<float>> pcm(static_cast<std::size_t>(channels));
    int section = 0;
    for (;;) {
        float** block = nullptr;
        long n = ov_read_float(&vf, &block, 4096, &section);
        // Zero is the end of the file and a negative number an error. Both stop the loop; samples
        // lost to an error show up later, when the length is compared with the file's stated
        // total.
        if (n <= 0) break;
        // The block is the decoder's own buffer, valid only until the next read, so its n samples
        // per channel are copied.
        for (int c = 0; c < channels; ++c)
            pcm[std::size_t(c)].insert(pcm[std::size_t(c)].end(), block[c], block[c] + n);
    }
    ov_clear(&vf);
    EXPECT_GE(seconds, 30.0);
    for (const std::vector<float>& ch : pcm) {
        ASSERT_GT(ch.size(), 2u);
        EXPECT_EQ(double(ch.size()) / rate, seconds);
        // The jump from the last sample back to the first is no bigger than the steps the
        // music itself takes from one sample to the next.
        std::vector<float> steps;
        for (std::size_t i = 1; i < ch.size(); ++i)
            steps.push_back(std::fabs(ch[i] - ch[i - 1]));
        std::sort(steps.begin(), steps.end());
        // The step that 99.9 percent of all steps do not exceed: of 100000 sorted steps, the one
        // at index 99900. Taking the largest instead would let a single click in the music excuse
        // one at the loop.
        float usual = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(ch.front() - ch.back()), usual);
        // Silent music would pass the check above with 0 <= 0.
        EXPECT_GT(usual, 0.0f);
    }
}

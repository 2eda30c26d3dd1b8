#pragma once

#include "core/prelude.h"
#include "engine/records/json_values.h"
#include "engine/records/record.h"

namespace Vexlo
{

// Whole numbers that are taken in turn. Written as a list, or as one number.
struct Counts
{
    std::vector<int> values{1};

    int At(int index) const { return values[static_cast<size_t>(index) % values.size()]; }
};

void ReadJson(const Json& json, Counts& counts, JsonStyle style);

// What moves a piece on to the next of its items.
enum class Pattern
{
    Band,  // the rings of a shape from the middle outwards, the lanes of a curve, the layers of a pyramid
    Place, // each place in turn; on a grid, like a chessboard
    Row,
    Column,
    Layer // the height in a stack
};
ENUM_NAMES(Pattern, Band, Place, Row, Column, Layer)

// What a piece leaves out where it would stand in the water or in the way of an earlier item.
enum class Trimming
{
    None, // nothing: the level is refused
    Stacks,
    Copies
};
ENUM_NAMES(Trimming, None, Stacks, Copies)

// One entry of a level's item list: items in a shape, and the places where copies of that shape stand.
// docs/levels.md explains every field.
struct Piece
{
    std::string item; // ids, separated by spaces
    Pattern by = Pattern::Band;
    Counts stack;

    // At most one shape. A piece without any is a single stack.
    std::string preset;
    std::optional<std::array<int, 2>> rectangle;
    std::optional<int> circle;
    std::optional<int> triangle;
    std::optional<int> hexagon;
    std::optional<std::array<int, 2>> pyramid;
    std::optional<float> rings;
    std::optional<Vec3> spiral;
    std::vector<float> path;
    std::vector<std::string> mosaic;
    std::string carpet; // the marks of the cells to cover

    bool border = false;
    std::optional<int> bands;
    int inset = 0;
    Vec2 arc{0.f, 360.f};
    float spacing = 0.f; // 0: as close as the items stand

    // In the order in which they apply.
    float turn = 0.f;
    std::vector<float> at;
    int around = 1;
    std::string mirror;
    std::string on;
    Trimming trim = Trimming::None;

    RECORD(Piece, item, by, stack, preset, rectangle, circle, triangle, hexagon, pyramid, rings, spiral, path, mosaic,
           carpet, border, bands, inset, arc, spacing, turn, at, around, mirror, on, trim)

    void Validate() const;
};

// Pieces kept under a name. They may stand for the items of whoever uses them by "$1", "$2" and so on.
struct PresetSource
{
    std::string id;
    std::string item; // for a user that names none
    std::vector<Piece> items;
    RECORD(PresetSource, id, item, items)
};

// A level as its maker writes it: one file of assets/levels/.
struct LevelSource
{
    std::string theme;
    int time = 0;      // seconds
    std::string goals; // ids, each with ":amount" unless all of them are wanted; "coin" makes a coin level
    std::vector<std::string> map;
    std::vector<Piece> items;
    RECORD(LevelSource, theme, time, goals, map, items)

    void Validate() const;
    bool isCoinLevel() const { return goals == "coin"; }
};

// What is wrong with a level. The baker adds the file's name.
struct LevelFault : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::vector<std::string> Words(std::string_view text);

} // namespace Vexlo

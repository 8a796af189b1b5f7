/*
 * Furnishes the whole gallery, area by area, and writes the result as one JSON tree.
 * AddFurnishings has DefineFurniture register the models with a shared Stager, then calls one
 * function per area; each places models by name, adds any painted pictures and returns a named
 * group. Positions are metres in the gallery's own coordinates, and a plan rectangle's y is the
 * world's z. At yaw 0 a piece faces +z, at 90 it faces +x.
 */
#include "content/interior/Furnishings.h"
#include "content/interior/Furniture.h"
#include "content/interior/Parts.h"
#include "content/kit/Shapes.h"
#include "content/modelhouse/gallery/Gallery.h"
#include "content/modelhouse/gallery/Layers.h"
#include "content/modelhouse/gallery/Pictures.h"
#include "content/modelhouse/gallery/Pieces.h"
#include "content/modelhouse/gallery/Plan.h"
#include "content/modelhouse/gallery/Stager.h"

namespace plinth::content::modelhouse {
namespace {

namespace furniture = interior;
using namespace plan;

constexpr Color Sage = Color::Hex(0xA7B59C), Terracotta = Color::Hex(0xC98B6B), Oatmeal = Color::Hex(0xE3D8C6);
// Only the living room's picture uses this; the other pieces by a wall carry their own distances.
constexpr float WallGap = 0.12f;

void DefineFurniture(Stager& stager) {
    using furnishings::DoubleBed;
    // Name, model and whether the piece blocks. The flag is false for what lies flat, hangs or
    // frames a doorway. The names are plain strings that the Place calls below repeat, so the
    // compiler won't notice when one is renamed on one side only.
    const std::tuple<const char*, Model, bool> centimetres[] = {
        {"Sofa", furniture::Sofa(), true},
        {"TvStand", furniture::TvStand(), true},
        {"CoffeeTable", furniture::CoffeeTable(), true},
        {"Rug", furniture::Rug(), false},
        {"Picture", furniture::Picture(), false},
        {"Curtain", furniture::Curtain(), false},
        {"Plant", furniture::Plant(), true},
        {"FloorLamp", furniture::FloorLamp(), true},
        {"Chair", furniture::Chair(), true},
        {"DiningTable", furniture::DiningTable(160, 2), true},
        {"Bed", furniture::Bed(DoubleBed.size, Color::Hex(0xD8C8B0)), true},
        {"Nightstand", furniture::Nightstand(), true},
        {"Wardrobe", furniture::Cupboard(furnishings::Wardrobe.size), true},
        {"ShoeCabinet", furniture::Cupboard(furnishings::ShoeCabinet.size), true},
        {"Desk", furniture::Desk(), true},
        {"Bookshelf", furniture::Bookshelf(), true},
        {"Drawers", furniture::Drawers(), true},
        {"Cooker", furniture::Cooker(), true},
        {"Sink", furniture::Sink(), true},
        {"Island", furniture::Island(), true},
        {"Fridge", furniture::Fridge(), true},
        {"Toilet", furniture::Toilet(), true},
        {"WashBasin", furniture::WashBasin(), true},
        {"Bathtub", furniture::Bathtub(), true},
        {"WideDoorFrame", furniture::DoorFrame({160, 220, 22}), false},
        {"NarrowDoorFrame", furniture::DoorFrame({80, 220, 22}), false},
        {"SageArmchair", pieces::Armchair(Sage), true},
        {"TerracottaArmchair", pieces::Armchair(Terracotta), true},
        {"OatmealArmchair", pieces::Armchair(Oatmeal), true},
        {"Lounger", pieces::Lounger(), true},
        {"SideTable", pieces::SideTable(), true},
        {"RoundTable", pieces::RoundTable(45), true},
        {"CafeTable", pieces::RoundTable(38), true},
        {"ReceptionDesk", pieces::ReceptionDesk(300), true},
        {"Planter", pieces::Planter(240), true},
        {"OliveTree", pieces::PottedTree(240, 60), true},
        {"FigTree", pieces::PottedTree(190, 70), true},
        {"Parasol", pieces::Parasol(), true},
        {"Pendant", pieces::Pendant(110), false},
        {"Kiosk", pieces::Kiosk(), true},
        {"Bench", pieces::Bench(180), true},
        {"SandCarpet", pieces::Carpet({360, 250}, Color::Hex(0xD9C7A7), Color::Hex(0x8C6F52)), false},
        {"SageCarpet", pieces::Carpet({380, 260}, Color::Hex(0xC9D0BC), Color::Hex(0x6F7D62)), false},
    };
    for (const auto& [name, model, blocks] : centimetres)
        stager.Define(name, model, true, blocks);
}

/// The front: a welcome wall where the characters are chosen, the reception, trees by the door.
Json FurnishLobby(Stager& stager, const Lettering& lettering) {
    // The pixel size has the same 1.6 ratio as the 5.76 by 3.6 picture, so the lettering isn't
    // stretched. Change the two together.
    constexpr IVec2 WallPixels{1024, 640};
    Painter wall({WallPixels.x, WallPixels.y}, colors::Clear);
    // The texture is looked up among the bundle's files, so it has to be there before the lobby is
    // furnished.
    const Image battens = Image::Decode(stager.bundle.Files().at("gallery/textures/battens.jpg"));
    // The battens repeat twice across the wall and once up it. The remainder wraps the index back
    // into the image: with a texture 512 wide, 0.75 across gives 768, which becomes 256. This
    // replaces every pixel, so the lettering has to be drawn afterwards.
    wall.Filter([&](Vec2 at, Color) {
        return battens.Pixel(int(at.x * 2 * float(battens.Size().x)) % battens.Size().x,
                             int(at.y * float(battens.Size().y)) % battens.Size().y);
    });
    const Color brass = Color::Hex(0xE6CF9C);
    lettering.DrawCentred(wall, WallPixels, "CORVANTA", {512, 390}, 150, brass, Lettering::Face::Bold);
    lettering.DrawCentred(wall, WallPixels, "HARBOUR VIEW", {512, 262}, 62, brass);
    lettering.DrawCentred(wall, WallPixels, "코르반타 하버뷰 분양 갤러리", {512, 178}, 44, brass.WithAlpha(0.9f));

    // The pendants hang 0.8 to either side of the reception desk's middle, and the two armchairs
    // stand 1.1 to either side of their table; move each set as one.
    Json lobby = Json::array({
        At(Picture(stager.bundle, "WelcomeWall", wall.ToImage(), {5.76f, 3.6f}, false),
           {-5.2f, 1.85f, Site.min.y + 0.17f}),
        stager.Place("ReceptionDesk", {5.4f, 0, -13}, -90),
        stager.Place("OliveTree", {-2.8f, 0, -14.2f}),
        stager.Place("OliveTree", {2.8f, 0, -14.2f}),
        stager.Place("FigTree", {-7.4f, 0, -12.2f}),
        stager.Place("Plant", {7.5f, 0, -14.5f}),
        stager.Place("OatmealArmchair", {-4.7f, 0, -7.8f}, 100),
        stager.Place("SageArmchair", {-2.5f, 0, -7.8f}, -100),
        stager.Place("SideTable", {-3.6f, 0, -8.1f}),
        stager.Place("SandCarpet", {-3.6f, 0, -8}),
        stager.Place("Pendant", {5.4f, StoreyHeight, -12.2f}),
        stager.Place("Pendant", {5.4f, StoreyHeight, -13.8f}),
    });

    constexpr IVec2 LogoPixels{1024, 512};
    Painter logo({LogoPixels.x, LogoPixels.y}, Color::Hex(0xF4EFE6));
    lettering.DrawCentred(logo, LogoPixels, "분양 상담", {512, 300}, 120, Color::Hex(0x5E5044), Lettering::Face::Bold);
    lettering.DrawCentred(logo, LogoPixels, "SALES GALLERY", {512, 150}, 60, Color::Hex(0x9A8468));
    lobby.push_back(At(Picture(stager.bundle, "ReceptionSign", logo.ToImage(), {2.4f, 1.2f}, false),
                       {Lobby.max.x - 0.12f, 2.9f, -13}, -90));
    return Group("Lobby", std::move(lobby));
}

// Three round tables in a row, 3.5 apart, each with three chairs and a pendant over its middle.
Json FurnishConsulting(Stager& stager) {
    Json tables = Json::array();
    for (const float x : {-17.5f, -14.f, -10.5f}) {
        const Vec3 middle{x, 0, -13};
        tables.push_back(stager.Place("RoundTable", middle));
        for (int seat = 0; seat < 3; ++seat) {
            // Seats sit at 30, 150 and 270 degrees around the table. The first is offset by
            // (0.375, 0, 0.65), and adding 180 to its yaw turns the chair back towards the middle.
            const float yaw = 120.f * float(seat) + 30;
            const Vec3 offset = Vec3(std::sin((yaw)*Deg2Rad), 0, std::cos((yaw)*Deg2Rad)) * 0.75f;
            tables.push_back(stager.Place("Chair", middle + offset, yaw + 180));
        }
        tables.push_back(stager.Place("Pendant", {x, StoreyHeight, -13}));
    }
    tables.push_back(stager.Place("FigTree", {-19.4f, 0, -14.4f}));
    return Group("Consulting", std::move(tables));
}

// The sample flat, returned as one group with a nested group for each room. Coordinates built from
// west, east or a room's bounds follow the plan when it changes; the bare numbers don't and have
// to be moved by hand.
Json FurnishSampleFlat(Stager& stager) {
    const float west = Flat.min.x, east = Flat.max.x;
    // The television and the sofa face each other along z = 1.5, with the rug and coffee table on
    // the same line between them.
    Json living = Json::array({
        stager.Place("TvStand", {west + 0.25f, 0, 1.5f}, 90),
        stager.Place("Sofa", {-15.3f, 0, 1.5f}, -90),
        stager.Place("Rug", {-17.4f, 0, 1.5f}, 90),
        stager.Place("CoffeeTable", {-17.2f, 0, 1.5f}, 90),
        stager.Place("SageArmchair", {-17.3f, 0, -0.9f}, 10),
        stager.Place("FloorLamp", {-15, 0, -1.4f}),
        stager.Place("Plant", {west + 0.45f, 0, 4.4f}),
        stager.Place("Plant", {-13.6f, 0, 4.4f}),
        stager.Place("Picture", {-16.8f, 1, Living.min.y + WallGap}),
        stager.Place("Curtain", {west + 0.35f, 0, Living.max.y - 0.15f}, 180),
        stager.Place("Curtain", {-13.3f, 0, Living.max.y - 0.15f}, 180),
    });
    // The units along the east wall run from the fridge at z 4.4 down to the drawers at 1.44.
    // Their spacing is written out by hand, so a unit of another width means shifting its
    // neighbours. Two pendants hang 0.4 to either side of the island's middle and the third over
    // the dining table.
    Json kitchen = Json::array({
        stager.Place("Fridge", {east - 0.45f, 0, 4.4f}, -90),
        stager.Place("Cooker", {east - 0.42f, 0, 3.66f}, -90),
        stager.Place("Sink", {east - 0.42f, 0, 2.84f}, -90),
        stager.Place("Drawers", {east - 0.42f, 0, 2.04f}, -90),
        stager.Place("Drawers", {east - 0.42f, 0, 1.44f}, -90),
        stager.Place("Island", {-9.9f, 0, 2.7f}, 90),
        stager.Place("DiningTable", {-11.8f, 0, 1.4f}, 90),
        stager.Place("Pendant", {-9.9f, FlatWallHeight, 2.3f}),
        stager.Place("Pendant", {-9.9f, FlatWallHeight, 3.1f}),
        stager.Place("Pendant", {-11.8f, FlatWallHeight, 1.4f}),
    });
    // The nightstands stand 1.4 to either side of the bed's middle at z -6.5, which the rug and
    // picture share.
    Json bedroom = Json::array({
        stager.Place("Bed", {west + 1.25f, 0, -6.5f}, 90),
        stager.Place("Nightstand", {west + 0.25f, 0, -7.9f}, 90),
        stager.Place("Nightstand", {west + 0.25f, 0, -5.1f}, 90),
        stager.Place("Wardrobe", {Bedroom.max.x - 0.4f, 0, -9.8f}, -90),
        stager.Place("Wardrobe", {Bedroom.max.x - 0.4f, 0, -8.6f}, -90),
        stager.Place("Desk", {-17, 0, Bedroom.min.y + 0.55f}),
        stager.Place("Plant", {Bedroom.max.x - 0.45f, 0, -2.5f}),
        stager.Place("FloorLamp", {west + 0.4f, 0, -3}),
        stager.Place("Rug", {west + 1.6f, 0, -6.5f}, 90),
        stager.Place("Picture", {west + 0.2f, 0.35f, -6.5f}, 90),
    });
    Json bathroom = Json::array({
        stager.Place("Bathtub", {-13.1f, 0, Bathroom.min.y + 0.45f}),
        stager.Place("Toilet", {Bathroom.max.x - 0.45f, 0, -8.4f}, -90),
        stager.Place("WashBasin", {Bathroom.min.x + 0.32f, 0, -8.2f}, 90),
    });
    // The wide frame is turned by 90 because it stands in the east wall, which runs along z; the
    // narrow ones stand in walls that run along x.
    Json entry = Json::array({
        stager.Place("ShoeCabinet", {east - 0.3f, 0, -10.3f}, -90),
        stager.Place("Bookshelf", {Entry.min.x + 0.25f, 0, -4.6f}, 90),
        stager.Place("WideDoorFrame", {east, 0, -8.6f}, 90),
        stager.Place("NarrowDoorFrame", {-14.55f, 0, Living.min.y}),
        stager.Place("NarrowDoorFrame", {-12.1f, 0, Bathroom.max.y}),
    });
    return Group("SampleFlat",
                 Json::array({Group("LivingRoom", living), Group("Kitchen", kitchen), Group("Bedroom", bedroom),
                              Group("Bathroom", bathroom), Group("Entry", entry)}));
}

// The hall has no pictures to paint, so the whole group is a single list. The plant at z 1.25 is
// halfway between the benches at -1 and 3.5.
Json FurnishHall(Stager& stager) {
    return Group("Hall", Json::array({
                             stager.Place("OliveTree", {-6.8f, 0, 13.8f}),
                             stager.Place("OliveTree", {6.8f, 0, 13.8f}),
                             stager.Place("FigTree", {-6.9f, 0, -4.8f}),
                             stager.Place("OatmealArmchair", {-1.4f, 0, 11}, 200),
                             stager.Place("TerracottaArmchair", {1.4f, 0, 11}, 160),
                             stager.Place("SideTable", {0, 0, 11.6f}),
                             stager.Place("SageCarpet", {0, 0, 11.2f}),
                             // Seats along the flat's wall, and shrubs that part the hall from the exhibition.
                             stager.Place("Bench", {-7.45f, 0, -1}, 90),
                             stager.Place("Bench", {-7.45f, 0, 3.5f}, 90),
                             stager.Place("Plant", {-7.5f, 0, 1.25f}),
                             stager.Place("Planter", {7.4f, 0, -3}, 90),
                             stager.Place("Planter", {7.4f, 0, 1}, 90),
                         }));
}

/// Plans of the flats for sale on the east wall, with screens to browse them.
Json FurnishExhibition(Stager& stager, const Lettering& lettering) {
    constexpr IVec2 Pixels{512, 640};
    // Type, caption and number of room frames to draw. That number shapes only the drawing; the
    // room count in the caption is written by hand.
    const std::tuple<const char*, const char*, int> types[] = {
        {"59A", "59㎡ · 방 3 · 욕실 2", 3}, {"84A", "84㎡ · 방 3 · 욕실 2", 4}, {"84B", "84㎡ · 방 4 · 욕실 2", 5}};
    Json boards = Json::array();
    float z = -12.5f;
    for (const auto& [type, line, rooms] : types) {
        Painter board({Pixels.x, Pixels.y}, Color::Hex(0xFBF9F5));
        // Within the loop this variable hides the namespace of the same name. Site is still found
        // through the using directive above.
        const Rect plan{{0.12f, 0.26f}, {0.88f, 0.82f}};
        board.Rectangle(plan, Color::Hex(0xEFE7DA));
        for (int room = 0; room < rooms; ++room) {
            const float left = plan.min.x + (plan.Width() * float(room)) / float(rooms);
            // Rooms take turns at the bottom and the top of the plan, each 55% of its height, so
            // neighbours overlap in the middle tenth. With four rooms each is 0.19 wide: room 0
            // spans heights 0.26 to 0.568 and room 1 spans 0.512 to 0.82.
            const float top = room % 2 ? plan.max.y : plan.min.y + plan.Height() * 0.55f;
            board.Frame({{left, room % 2 ? plan.min.y + plan.Height() * 0.45f : plan.min.y},
                         {left + plan.Width() / float(rooms), top}},
                        0.008f, Color::Hex(0x4A4036));
        }
        // Drawn after the rooms so that the thicker outer wall covers their thinner lines at the
        // edge.
        board.Frame(plan, 0.014f, Color::Hex(0x4A4036));
        lettering.DrawCentred(board, Pixels, type, {256, 580}, 64, Color::Hex(0x2F6FDE), Lettering::Face::Bold);
        lettering.DrawCentred(board, Pixels, line, {256, 100}, 30, Color::Hex(0x4B5563));
        boards.push_back(At(Picture(stager.bundle, fmt::format("Plan{}", type), board.ToImage(), {1.6f, 2}, false),
                            {Site.max.x - 0.17f, 2, z}, -90));
        boards.push_back(stager.Place("Kiosk", {Site.max.x - 1.6f, 0, z}, -90));
        // The boards and their kiosks share this z, which gives -12.5, -8 and -3.5.
        z += 4.5f;
    }
    const Image harbour = Harbour(1024, false).ToImage();
    Painter print({1024, 576}, colors::White);
    // Cuts a 16:9 strip out of the harbour: 0.5625 is 576 / 1024, so the view keeps its
    // proportions. Scaling by 1023 keeps the last column inside the image, and the rows end at
    // 780. The frame comes after, as this overwrites every pixel.
    print.Filter([&](Vec2 at, Color) { return harbour.Pixel(int(at.x * 1023), int((0.2f + at.y * 0.5625f) * 1023)); });
    print.Frame({{0, 0}, {1, 1}}, 0.012f, Color::Hex(0x3A3633));
    boards.push_back(At(Picture(stager.bundle, "HarbourPrint", print.ToImage(), {4.8f, 2.7f}, false),
                        {13.5f, 2.1f, Site.min.y + 0.17f}));
    boards.push_back(stager.Place("FigTree", {19.3f, 0, -14.3f}));
    boards.push_back(stager.Place("Plant", {19.4f, 0, 2.4f}));
    return Group("Exhibition", std::move(boards));
}

// The lounge: a seating group in front of a large display, and two café tables with a pair of
// armchairs each.
Json FurnishLounge(Stager& stager) {
    const Image harbour = Harbour(1024, true).ToImage();
    Painter wide({1024, 576}, colors::Black);
    wide.Filter([&](Vec2 at, Color) { return harbour.Pixel(int(at.x * 1023), int((0.22f + at.y * 0.5625f) * 1023)); });
    // The sofa faces +z towards the display, which is turned by 180 to look back at it. The
    // armchairs at yaw 120 and -120 turn inwards and partly back towards the sofa.
    Json lounge = Json::array({
        At(Picture(stager.bundle, "WallDisplay", wide.ToImage(), {4, 2.25f}, true), {14, 2.3f, Site.max.y - 0.18f},
           180),
        stager.Place("Sofa", {14, 0, 11.2f}),
        stager.Place("CoffeeTable", {14, 0, 12.5f}),
        stager.Place("Rug", {14, 0, 12.3f}),
        stager.Place("SageArmchair", {12.4f, 0, 13.2f}, 120),
        stager.Place("SageArmchair", {15.6f, 0, 13.2f}, -120),
        stager.Place("FloorLamp", {19.4f, 0, 14.4f}),
        stager.Place("Plant", {9, 0, 14.4f}),
        stager.Place("OliveTree", {19.2f, 0, 3.8f}),
    });
    // Both pairs deduce to the same type, as the names decay to plain character pointers despite
    // their different lengths; the braced list needs that.
    for (const auto& [middle, armchair] :
         {std::pair{Vec3(11, 0, 7), "TerracottaArmchair"}, std::pair{Vec3(17, 0, 7.5f), "OatmealArmchair"}}) {
        lounge.push_back(stager.Place("CafeTable", middle));
        // Here yaw is the way the chair faces, so it is set back from the table against that
        // direction. At yaw 0 it stands 0.85 below the table's z and looks towards +z. The
        // consulting chairs use yaw for the side they sit on instead.
        for (const float yaw : {0.f, 180.f})
            lounge.push_back(stager.Place(
                armchair, middle - Vec3(std::sin((yaw)*Deg2Rad), 0, std::cos((yaw)*Deg2Rad)) * 0.85f, yaw));
    }
    return Group("Lounge", std::move(lounge));
}

// The terrace has planters along two of the site's edges, 0.55 in from each. The parasol and side
// table share x = -17.4, midway between the loungers at -18.2 and -16.6.
Json FurnishTerrace(Stager& stager) {
    Json terrace = Json::array({
        stager.Place("Planter", {-18.6f, 0, Site.max.y - 0.55f}),
        stager.Place("Planter", {-15.9f, 0, Site.max.y - 0.55f}),
        stager.Place("Planter", {-13.2f, 0, Site.max.y - 0.55f}),
        stager.Place("Planter", {Site.min.x + 0.55f, 0, 11.5f}, 90),
        stager.Place("Lounger", {-18.2f, 0, 9.6f}, 180),
        stager.Place("Lounger", {-16.6f, 0, 9.6f}, 180),
        stager.Place("SideTable", {-17.4f, 0, 10.8f}),
        stager.Place("Parasol", {-17.4f, 0, 8.2f}),
        stager.Place("CafeTable", {-11, 0, 12.4f}),
        stager.Place("OatmealArmchair", {-11.8f, 0, 12.4f}, 90),
        stager.Place("OatmealArmchair", {-10.2f, 0, 12.4f}, -90),
        stager.Place("OliveTree", {-9, 0, 14.2f}),
        stager.Place("FigTree", {-19.3f, 0, 5.8f}),
    });
    return Group("Terrace", std::move(terrace));
}

}  // namespace

void AddFurnishings(BundleWriter& bundle) {
    const Lettering lettering;
    Stager stager(bundle);
    // This has to come before the Furnish calls, which refer to the models by name.
    DefineFurniture(stager);
    // A braced list is evaluated from left to right, so the areas are furnished, and their
    // pictures added to the bundle, in the order written here.
    bundle.AddJson("gallery/furnishings/Furnishings.json",
                   Group("Furnishings", Json::array({FurnishLobby(stager, lettering), FurnishConsulting(stager),
                                                     FurnishSampleFlat(stager), FurnishHall(stager),
                                                     FurnishExhibition(stager, lettering), FurnishLounge(stager),
                                                     FurnishTerrace(stager)})));
}

}  // namespace plinth::content::modelhouse

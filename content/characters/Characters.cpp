/*
 * Generates the characters and writes them to a bundle as models, materials and templates. For
 * each `Look`, `WriteCharacters` makes a `Rig` from the proportions, and `MakeFigure` hangs head,
 * torso and limbs on its joints. `Figure` gathers those parts into a single skinned mesh, coloured
 * by vertex, which is saved with the skeleton. The JSON template then ties model, animator, body
 * material and shadow plane together. Two cells for scrolling lists, which need no figure, are
 * written last.
 */
#include "content/characters/Characters.h"

#include "content/characters/Rig.h"
#include "content/kit/Painter.h"
#include "content/kit/Shapes.h"
#include "engine/assets/Json.h"
#include "engine/geometry/Gltf.h"

#include <algorithm>
#include <cctype>
#include <numbers>

namespace plinth::content {
namespace {

// Facets around limbs and other small round parts. Head and torso use 24.
constexpr int Sides = 18;
// Where the blend of the animator places each clip, by the parameter "Speed": the avatar walks at Speed × 2 m/s.
constexpr float WalkAt = 0.75f, RunAt = 1;

enum class Hair { Bob, Short, Receding, UnderCap };

/// What tells one character from another.
struct Look {
    std::string name;
    Proportions body;
    /// Of the torso, across.
    float girth = 1;
    // `shirt` shows between the lapels or, without them, at the collar.
    Color skin, hair, top, sleeves, shirt, bottom, shoes;
    Hair hairStyle = Hair::Short;
    // Read only with `Hair::UnderCap`.
    Color cap;
    // `shorts` wins over `skirt` for the legs, as `AddLimbs` tests it first. The cloth of the
    // skirt would still be added.
    bool skirt = false, shorts = false, shortSleeves = false, buttons = false, lapels = false, glasses = false,
         moustache = false;
};

/// Parts of a figure, each tinted and bound to the bones nearest to it, gathered into one mesh.
class Figure {
public:
    explicit Figure(const Rig& rig) : rig(rig) {}

    // The shape must already stand in its place on the figure, since its weights come from where
    // it lies among the joints. Positions, normals, tints and weights grow together, one entry for
    // each vertex. If one of them fell out of step, all later parts would get the wrong data.
    void Add(const Shape& shape, Color color, std::initializer_list<Bone> bones) {
        const Mesh part = shape.Tinted(color).AsMesh();
        // Taken before the part's vertices go in. After 100 earlier vertices, the part's index 3
        // becomes 103.
        const auto first = std::uint32_t(positions.size());
        positions.insert(positions.end(), part.Positions().begin(), part.Positions().end());
        normals.insert(normals.end(), part.Normals().begin(), part.Normals().end());
        tints.insert(tints.end(), part.Colors().begin(), part.Colors().end());
        for (std::uint32_t index : part.Triangles())
            triangles.push_back(first + index);
        const std::vector<JointWeights> bound = rig.Weigh(part, bones);
        weights.insert(weights.end(), bound.begin(), bound.end());
    }

    Mesh ToMesh(const std::string& name) const {
        auto skin = std::make_shared<Skin>();
        // Goes through the bones in the order of the enum, so a bone's place in the skin equals
        // its number.
        for (int bone = 0; bone < int(Bone::Count); ++bone) {
            skin->bones.push_back(std::uint16_t(bone));
            skin->names.emplace_back(NameOf(Bone(bone)));
            // Joints have no turn of their own at rest, so undoing the bind pose is a plain shift:
            // with a joint at height 0.9, a vertex at 1.0 lands 0.1 above it.
            skin->inverseBinds.push_back(glm::translate(Mat4(1), -rig.At(Bone(bone))));
        }

        Mesh mesh;
        mesh.name = name;
        mesh.SetPositions(positions);
        mesh.SetTriangles(triangles);
        mesh.SetNormals(normals);
        mesh.SetColors(tints);
        mesh.SetSkin(std::move(skin), weights);
        return mesh;
    }

private:
    // Held by reference, so the rig must outlive the figure.
    const Rig& rig;
    std::vector<Vec3> positions, normals;
    std::vector<Color> tints;
    Indices triangles;
    std::vector<JointWeights> weights;
};

Shape Ball(float radius) {
    return Ellipsoid(Vec3(radius), Sides);
}

/// A round limb between two points, with a ball at its far end.
Shape Limb(Vec3 from, Vec3 to, float radius, float endRadius) {
    // The ball has the radius of the tube's end, so it closes the limb and fills the gap that
    // opens when the joint bends.
    return Tube({from, to}, radius, Sides, endRadius) + Ball(endRadius).Moved(to);
}

/// Hair or a cap: a shell over the head, cut off below a line that runs higher at the face than at the back.
Shape Shell(Vec3 radii, float frontCut, float backCut) {
    // No vertex is removed. Those below the line are lifted onto it, which leaves a flat, closed
    // underside.
    return Ellipsoid(radii, 24).Deformed([=](Vec3 p) {
        // The line is at `backCut` from half a radius behind the centre, and at `frontCut` from
        // 0.7 of a radius before it. For `Hair::Short` it climbs from -0.3 r to 0.5 r, and passes
        // 0.1 r half way.
        const float cut = SmoothStep(backCut, frontCut, InverseLerp(-radii.z * 0.5f, radii.z * 0.7f, p.z));
        return Vec3(p.x, std::max(p.y, cut), p.z);
    });
}

// Features are sized as shares of the head's radius, so that a child's face keeps the same
// proportions as an adult's.
void AddHead(Figure& figure, const Rig& rig, const Look& look) {
    const float r = look.body.headRadius;
    // The bone sits low in the head: the skull reaches from 0.07 r below it to 1.97 r above.
    const Vec3 centre = rig.At(Bone::Head) + Vec3(0, r * 0.95f, 0);
    const Vec3 radii{r, r * 1.02f, r * 0.96f};
    // A point on the face, `x` and `y` from the centre.
    const auto onFace = [&](float x, float y, float out = 0) {
        // Solves the equation of the ellipsoid for z. A cheek at x = 0.55 r and y = -0.28 r comes
        // out 0.76 r in front of the centre. Points beyond the outline would need the root of a
        // negative number, and the `max` puts them at z = 0 instead.
        const float z =
            radii.z * std::sqrt(std::max(0.f, 1 - x * x / (radii.x * radii.x) - y * y / (radii.y * radii.y)));
        return centre + Vec3(x, y, z + out);
    };
    // A named list keeps the array behind it alive for the whole method, so it can be passed again
    // and again.
    const std::initializer_list<Bone> head = {Bone::Head};

    figure.Add(Ellipsoid(radii, 24).Moved(centre), look.skin, head);
    // As thick as the head is large: 0.045 at a radius of 0.17. It is bound to both bones, so the
    // skin between them follows either one.
    figure.Add(Cylinder(0.045f * r / 0.17f, rig.At(Bone::Head).y - rig.At(Bone::Neck).y + 0.05f, Sides)
                   .Moved(rig.At(Bone::Neck) - Vec3(0, 0.02f, 0)),
               look.skin, {Bone::Neck, Bone::Head});

    const Color eyes = Color::Hex(0x2B2B33), cheeks = Color::Hex(0xF2A29A), mouth = Color::Hex(0xB5544E);
    for (const float side : {-1.f, 1.f}) {
        figure.Add(Ellipsoid({0.13f * r, 0.18f * r, 0.08f * r}, 12).Moved(onFace(side * 0.33f * r, 0.02f * r)), eyes,
                   head);
        figure.Add(Ellipsoid({0.04f * r, 0.05f * r, 0.03f * r}, 8).Moved(onFace(side * 0.31f * r, 0.1f * r, 0.008f)),
                   colors::White, head);
        figure.Add(Ellipsoid({0.17f * r, 0.1f * r, 0.06f * r}, 12).Moved(onFace(side * 0.55f * r, -0.28f * r, -0.01f)),
                   cheeks, head);
        // Ears are placed from the centre and not with `onFace`, since they belong at the sides,
        // midway between front and back.
        figure.Add(
            Ellipsoid({0.14f * r, 0.24f * r, 0.12f * r}, 12).Moved(centre + Vec3(side * radii.x * 0.98f, -0.02f, 0)),
            look.skin, head);
    }
    figure.Add(Ball(0.1f * r).Moved(onFace(0, -0.1f * r, -0.01f)), look.skin, head);
    figure.Add(Ellipsoid({0.16f * r, 0.05f * r, 0.05f * r}, 12).Moved(onFace(0, -0.42f * r, -0.012f)), mouth, head);

    switch (look.hairStyle) {
    case Hair::Bob:
        // The back is cut at -1.05 r, just above the shell's lowest point at about -1.12 r, so the
        // hair hangs nearly to the bottom of the head there.
        figure.Add(
            Shell(radii * Vec3(1.12f, 1.1f, 1.12f), 0.38f * r, -1.05f * r).Moved(centre + Vec3(0, 0.01f, -0.01f)),
            look.hair, head);
        figure.Add(Ball(0.38f * r).Moved(centre + Vec3(0, 0.55f * r, -0.9f * r)), look.hair, head);
        break;
    case Hair::Short:
        figure.Add(Shell(radii * 1.07f, 0.5f * r, -0.3f * r).Moved(centre + Vec3(0, 0.02f, -0.01f)), look.hair, head);
        break;
    case Hair::Receding:
        figure.Add(Shell(radii * 1.05f, 0.62f * r, -0.35f * r).Moved(centre + Vec3(0, 0.01f, -0.02f)), look.hair, head);
        break;
    case Hair::UnderCap:
        figure.Add(Shell(radii * 1.06f, 0.3f * r, -0.35f * r).Moved(centre + Vec3(0, 0, -0.01f)), look.hair, head);
        // Equal cuts give the cap a level rim. At 1.1 times the head it covers the hair, which is
        // at 1.06.
        figure.Add(Shell(radii * 1.1f, 0.28f * r, 0.28f * r).Moved(centre + Vec3(0, 0.02f, 0)), look.cap, head);
        figure.Add(Ellipsoid({0.75f * r, 0.05f * r, 0.6f * r}, Sides).Moved(centre + Vec3(0, 0.33f * r, 0.78f * r)),
                   look.cap, head);
        figure.Add(Ball(0.1f * r).Moved(centre + Vec3(0, 1.14f * r, 0)), look.cap, head);
        break;
    }

    if (look.glasses) {
        const Color frame = Color::Hex(0x3A2A22);
        for (const float side : {-1.f, 1.f}) {
            std::vector<Vec3> ring;
            // 17 points for 16 steps: the last repeats the first and closes the ring.
            for (int i = 0; i <= 16; ++i) {
                const float angle = 2 * std::numbers::pi_v<float> * float(i) / 16;
                // The face is sampled only at the middle of the eye, so the ring is flat and
                // doesn't follow the curve of the cheek.
                ring.push_back(onFace(side * 0.33f * r, 0.02f * r, 0.02f) +
                               Vec3(std::cos(angle), std::sin(angle), 0) * (0.24f * r));
            }
            figure.Add(Tube(ring, 0.025f * r, 6), frame, head);
            // Starts at the outer edge of the ring, 0.33 r + 0.24 r = 0.57 r, and runs back to the
            // side of the head.
            figure.Add(
                Tube({onFace(side * 0.57f * r, 0.05f * r, 0.015f), centre + Vec3(side * radii.x * 0.97f, 0.05f * r, 0)},
                     0.025f * r, 6),
                frame, head);
        }
        // The bridge joins the inner edges of the rings, at 0.33 r - 0.24 r = 0.09 r on each side.
        figure.Add(Tube({onFace(-0.09f * r, 0.06f * r, 0.03f), onFace(0.09f * r, 0.06f * r, 0.03f)}, 0.025f * r, 6),
                   frame, head);
    }
    if (look.moustache)
        figure.Add(Ellipsoid({0.3f * r, 0.07f * r, 0.08f * r}, 12).Moved(onFace(0, -0.27f * r, -0.005f)), look.hair,
                   head);
}

void AddTorso(Figure& figure, const Rig& rig, const Look& look) {
    const float hips = rig.At(Bone::Hips).y, shoulders = rig.At(Bone::UpperArmL).y, torso = look.body.torso;
    // Half the width of the body. Shoulders of 0.18 and a girth of 0.95 give about 0.137.
    const float w = look.body.shoulders * 0.8f * look.girth;
    // Pairs of radius and height, from the bottom up. The first and last radius are 0, which
    // closes the solid at both ends.
    const std::vector<Vec2> profile = {
        {0, hips - 0.1f},
        {w * 0.8f, hips - 0.08f},
        {w * 0.98f, hips},
        {w * 0.9f, hips + torso * 0.35f},
        {w * 1.0f, hips + torso * 0.7f},
        {w * 0.95f, shoulders},
        {w * 0.55f, shoulders + 0.04f},
        {0, shoulders + 0.05f},
    };
    constexpr float Depth = 0.72f;
    figure.Add(Lathe(profile, 24).Scaled({1, 1, Depth}), look.top, {Bone::Hips, Bone::Spine, Bone::Chest});

    // Half the depth where the radius is `w`. Things worn on the chest are placed at shares of it,
    // close to the surface: for a `w` of 0.137 it is about 0.098.
    const float front = w * Depth;
    if (look.lapels) {
        // The shirt shows in a V between the lapels.
        figure.Add(
            Ellipsoid({w * 0.32f, torso * 0.26f, 0.02f}, Sides).Moved({0, shoulders - torso * 0.15f, front * 0.95f}),
            look.shirt, {Bone::Chest});
        // `side` mirrors both the offset and the tilt of 18 degrees. The lapels are darker than
        // the top, as they would not stand out from it otherwise.
        for (const float side : {-1.f, 1.f})
            figure.Add(Box({w * 0.14f, torso * 0.45f, 0.015f})
                           .Rotated(0, 0, side * 18)
                           .Moved({side * w * 0.2f, shoulders - torso * 0.42f, front * 0.98f}),
                       look.top * 0.8f, {Bone::Chest, Bone::Spine});
    } else {
        // Without lapels the shirt is a flat disc at the foot of the neck, seen as a collar.
        figure.Add(Ellipsoid({w * 0.3f, 0.03f, w * 0.3f * Depth * 1.6f}, Sides).Moved({0, shoulders + 0.04f, 0.01f}),
                   look.shirt, {Bone::Chest});
    }
    // Buttons sit at 0.1, 0.3, 0.5 and 0.7 of the torso's height. The body is widest at 0.7, so
    // the top button has to come further forward.
    if (look.buttons)
        for (int i = 0; i < 4; ++i)
            figure.Add(
                Ball(0.012f).Moved({0, hips + torso * (0.1f + 0.2f * float(i)), front * (i == 3 ? 0.99f : 0.93f)}),
                Color::Hex(0x6B4A2B), {Bone::Spine, Bone::Chest});
    // The profile starts and ends away from the axis, which leaves the skirt open below, so its
    // inside must be drawn too. Binding it to both thighs lets the cloth follow the stride.
    if (look.skirt)
        figure.Add(Lathe({{w * 0.95f, hips + 0.02f}, {w * 1.25f, hips - 0.22f}, {w * 1.3f, hips - 0.26f}}, 24)
                       .Scaled({1, 1, 0.8f})
                       .TwoSided(),
                   look.bottom, {Bone::Hips, Bone::UpperLegL, Bone::UpperLegR});
}

void AddLimbs(Figure& figure, const Rig& rig, const Look& look) {
    // Arms thicken with the head and legs with their length, so a child's limbs are thinner: about
    // 0.047 and 0.044, against 0.05 and 0.068 at the sizes divided by here.
    const float arm = 0.05f * look.body.headRadius / 0.17f, leg = 0.068f * look.body.legs / 0.78f;
    for (const bool left : {true, false}) {
        // Relies on the enum: the right-hand bone of each pair must come exactly three places
        // after the left one. Another bone put between them would bind the right limbs wrongly.
        const int offset = left ? 0 : 3;
        const auto bone = [&](Bone first, int step = 0) { return Bone(int(first) + offset + step); };
        const Vec3 shoulder = rig.At(bone(Bone::UpperArmL)), elbow = rig.At(bone(Bone::LowerArmL)),
                   wrist = rig.At(bone(Bone::HandL));
        // Also bound to the chest, which keeps the shoulder joined to the torso when the arm
        // swings.
        figure.Add(Ball(arm * 1.05f).Moved(shoulder), look.sleeves, {bone(Bone::UpperArmL), Bone::Chest});
        if (look.shortSleeves) {
            // The sleeve ends half way to the elbow and is wider than the arm, 1.18 against 0.85,
            // so the skin comes out from inside it.
            const Vec3 cuff = Lerp(shoulder, elbow, 0.5f);
            figure.Add(Tube({shoulder, cuff}, arm * 1.18f, Sides), look.sleeves, {bone(Bone::UpperArmL), Bone::Chest});
            figure.Add(Limb(cuff, elbow, arm * 0.85f, arm * 0.85f), look.skin,
                       {bone(Bone::UpperArmL), bone(Bone::LowerArmL)});
            figure.Add(Tube({elbow, wrist}, arm * 0.85f, Sides, arm * 0.75f), look.skin,
                       {bone(Bone::LowerArmL), bone(Bone::UpperArmL)});
        } else {
            figure.Add(Limb(shoulder, elbow, arm, arm * 0.95f), look.sleeves,
                       {bone(Bone::UpperArmL), bone(Bone::LowerArmL)});
            // Begins with the radius at which the upper arm ended, so no step shows at the elbow.
            figure.Add(Tube({elbow, wrist}, arm * 0.95f, Sides, arm * 0.85f), look.sleeves,
                       {bone(Bone::LowerArmL), bone(Bone::UpperArmL)});
        }
        // Hangs below the wrist and follows the hand bone alone, so it stays rigid.
        figure.Add(Ellipsoid({arm * 0.85f, arm * 1.15f, arm * 0.7f}, Sides).Moved(wrist - Vec3(0, arm * 0.9f, 0)),
                   look.skin, {bone(Bone::HandL)});

        const Vec3 hip = rig.At(bone(Bone::UpperLegL)), knee = rig.At(bone(Bone::LowerLegL)),
                   ankle = rig.At(bone(Bone::FootL));
        // The thigh takes in the hips as well, which softens the bend at the top of the leg. The
        // shin below is left to the two leg bones.
        const std::initializer_list<Bone> thigh = {bone(Bone::UpperLegL), bone(Bone::LowerLegL), Bone::Hips};
        const std::initializer_list<Bone> shin = {bone(Bone::LowerLegL), bone(Bone::UpperLegL)};
        if (look.shorts) {
            // Like the short sleeve: a wide tube of cloth down to the hem, then bare skin to the
            // knee.
            const Vec3 hem = Lerp(hip, knee, 0.55f);
            figure.Add(Tube({hip + Vec3(0, 0.05f, 0), hem}, leg * 1.2f, Sides), look.bottom, thigh);
            figure.Add(Limb(hem, knee, leg * 0.8f, leg * 0.8f), look.skin, thigh);
            figure.Add(Tube({knee, ankle}, leg * 0.78f, Sides, leg * 0.7f), look.skin, shin);
        } else {
            // Under a skirt the legs are bare, and thinner than in trousers.
            const Color legs = look.skirt ? look.skin : look.bottom;
            const float scale = look.skirt ? 0.8f : 1;
            figure.Add(Limb(hip + Vec3(0, 0.05f, 0), knee, leg * scale, leg * 0.85f * scale), legs, thigh);
            figure.Add(Tube({knee, ankle}, leg * 0.85f * scale, Sides, leg * 0.75f * scale), legs, shin);
        }
        // The sole lies on the ground when the ankle is at rest.
        const float sole = ankle.y;
        // The centre is at 0.55 of the ankle's height and so is the half height, which puts the
        // lowest point at exactly 0. With the ankle at 0.08 both are 0.044.
        figure.Add(
            Ellipsoid({leg * 0.9f, sole * 0.55f, leg * 1.6f}, Sides).Moved(ankle + Vec3(0, -sole * 0.45f, leg * 0.7f)),
            look.shoes, {bone(Bone::FootL)});
    }
}

Mesh MakeFigure(const Rig& rig, const Look& look) {
    Figure figure(rig);
    AddHead(figure, rig, look);
    AddTorso(figure, rig, look);
    AddLimbs(figure, rig, look);
    // The lower-case name serves as the name of the mesh and of the model file, and
    // `WriteCharacters` joins the two to refer to the mesh.
    std::string name = look.name;
    // Takes an `unsigned char` because `tolower` is undefined for negative values, which a plain
    // `char` may hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return figure.ToMesh(name);
}

std::vector<Look> Looks() {
    // Fields that aren't set here keep the defaults of `Proportions`, so a change to those reaches
    // all the figures. The woman and the older man start as copies of the adult and alter only
    // what differs.
    const Proportions adult, child{.legs = 0.5f,
                                   .torso = 0.32f,
                                   .headRadius = 0.16f,
                                   .shoulders = 0.15f,
                                   .hips = 0.075f,
                                   .upperArm = 0.18f,
                                   .lowerArm = 0.15f};
    Proportions woman = adult;
    woman.shoulders = 0.18f;
    woman.torso = 0.4f;
    Proportions older = adult;
    older.legs = 0.74f;

    return {
        {.name = "Mina",
         .body = woman,
         .girth = 0.95f,
         .skin = Color::Hex(0xF6D3B8),
         .hair = Color::Hex(0x3B2A24),
         .top = Color::Hex(0x2F3E63),
         .sleeves = Color::Hex(0x2F3E63),
         .shirt = Color::Hex(0xF7F4EE),
         .bottom = Color::Hex(0x2F3E63),
         .shoes = Color::Hex(0x5A3A2E),
         .hairStyle = Hair::Bob,
         .skirt = true,
         .lapels = true},
        {.name = "Junho",
         .body = adult,
         .girth = 1.05f,
         .skin = Color::Hex(0xEDC29F),
         .hair = Color::Hex(0x1F1C1C),
         .top = Color::Hex(0xD9A441),
         .sleeves = Color::Hex(0xD9A441),
         .shirt = Color::Hex(0xBFD6EA),
         .bottom = Color::Hex(0x4A4E57),
         .shoes = Color::Hex(0x6B4A32),
         .hairStyle = Hair::Short,
         .buttons = true},
        {.name = "Dami",
         .body = child,
         .skin = Color::Hex(0xF8D9C0),
         .hair = Color::Hex(0x5A3B2A),
         .top = Color::Hex(0x3BB3A6),
         .sleeves = Color::Hex(0x3BB3A6),
         .shirt = Color::Hex(0x3BB3A6),
         .bottom = Color::Hex(0x35507A),
         .shoes = Color::Hex(0xF4F4F4),
         .hairStyle = Hair::UnderCap,
         .cap = Color::Hex(0xE0533D),
         .shorts = true,
         .shortSleeves = true},
        {.name = "Seokjin",
         .body = older,
         .girth = 1.12f,
         .skin = Color::Hex(0xE8BE9C),
         .hair = Color::Hex(0xC9CCCF),
         .top = Color::Hex(0x5E7F5A),
         .sleeves = Color::Hex(0xEFE6D2),
         .shirt = Color::Hex(0xEFE6D2),
         .bottom = Color::Hex(0x7A5C43),
         .shoes = Color::Hex(0x3A2F2A),
         .hairStyle = Hair::Receding,
         .glasses = true,
         .moustache = true},
    };
}

/// Footfalls at the start of each foot's time on the ground: at 0 and half way through the cycle.
Json Footsteps(float cycle, const char* sound) {
    // A cycle of 0.9 seconds puts the second step at "0.450".
    return {{"0", sound}, {fmt::format("{:.3f}", cycle / 2), sound}};
}

Json AnimatorFor(const std::string& model, const Rig& rig) {
    // `Speed` moves the figure between Idle and Move. At exactly 0.02 neither condition holds, so
    // the state stays as it is. In Move the value also sets the mix: 0.375 is half Idle and half
    // Walk, 0.875 half Walk and half Run. Talk has no condition of its own and leads back to Idle.
    // The footstep times come from the rig, because the cycle of a gait depends on the figure.
    const Json states = {
        {"Idle", {{"clip", "Idle"}, {"loop", true}, {"fade", 0.25}, {"when", "Speed < 0.02"}, {"from", "Move"}}},
        {"Move",
         {{"blend", "Speed"},
          {"loop", true},
          {"fade", 0.2},
          {"when", "Speed > 0.02"},
          {"from", {"Idle", "Talk"}},
          {"motions",
           {{{"clip", "Idle"}, {"at", 0}},
            {{"clip", "Walk"}, {"at", WalkAt}, {"events", Footsteps(rig.CycleOf(WalkGait()), "walksound")}},
            {{"clip", "Run"}, {"at", RunAt}, {"events", Footsteps(rig.CycleOf(RunGait()), "runsound")}}}}}},
        {"Talk", {{"clip", "Talk"}, {"fade", 0.2}, {"from", "Idle"}, {"next", "Idle"}}},
    };
    return {{"skeleton", model}, {"parameters", {{"Speed", 0}}}, {"states", states}};
}

std::string WriteShadow(BundleWriter& bundle) {
    // Both ends have the same colour and differ only in alpha, so the blob fades out without a
    // tinted edge.
    const Paint blob =
        RadialGradient({0.5f, 0.5f}, 0.5f, Color{0.1f, 0.08f, 0.06f, 0.5f}, Color{0.1f, 0.08f, 0.06f, 0});
    bundle.AddImage("characters/shadow.png", Painter({64, 64}, blob).ToImage());
    // The image is named by the path under which it was just added. The returned path is what the
    // shadow planes use as their material.
    return bundle.AddJson("characters/Shadow.json",
                          {{"shader", "unlit"},
                           {"transparent", true},
                           {"depthWrite", false},
                           {"properties", {{"_BaseColor", "#FFFFFF"}, {"_BaseMap", "characters/shadow.png"}}}});
}

/// Moves a cell from the left, past the middle at 0.5, to the right; it turns a little towards the middle and falls
/// back on either side.
Json CellClip() {
    // A length of 1 makes time and place in the list the same number: at 0.25 the cell is at x =
    // -1.2, turned by 20 degrees.
    return {{"length", 1},
            {"ease", "linear"},
            {".position", {{-2.4, 0, -1.2}, {-1.2, 0, -0.35}, {0, 0, 0}, {1.2, 0, -0.35}, {2.4, 0, -1.2}}},
            {".eulerAngles", {{0, 35, 0}, {0, 20, 0}, {0, 0, 0}, {0, -20, 0}, {0, -35, 0}}}};
}

Json ScrollClip() {
    // At 0.5 the cell is centred, at full size and opaque. It is fully transparent at both ends,
    // so cells come and go unseen: at 0.125 it is at x = -810 with an alpha of 0.5.
    return {{"length", 1},
            {"ease", "linear"},
            {".x", {-1080, -540, 0, 540, 1080}},
            {".scale", {0.7, 0.85, 1, 0.85, 0.7}},
            {".alpha", {0, 1, 1, 1, 0}}};
}

}  // namespace

CharacterFiles WriteCharacters(BundleWriter& bundle) {
    CharacterFiles files;
    // One white material does for all the characters, as their colours are in the vertices and
    // white leaves them unchanged.
    const std::string body =
        bundle.AddJson("characters/Body.json",
                       {{"shader", "lit"}, {"properties", {{"_BaseColor", "#FFFFFF"}, {"_FillLight", "#30302C"}}}});
    const std::string shadow = WriteShadow(bundle);

    for (const Look& look : Looks()) {
        const Rig rig(look.body);
        const Mesh figure = MakeFigure(rig, look);
        const std::shared_ptr<Skeleton> skeleton = rig.MakeSkeleton();
        // A copy, because the name of `figure` is still needed for the paths below.
        const MeshPtr meshes[] = {std::make_shared<Mesh>(figure)};
        const std::string model =
            bundle.AddFile("characters/" + figure.name + ".glb", WriteGlb(meshes, skeleton.get()));

        // A quad turned to lie flat, 0.005 above the ground so that the two don't flicker through
        // each other. It starts inactive, and its size follows the shoulders: 0.18 gives 0.756 by
        // 0.612.
        const Json shadowPlane = {
            {"name", "shadowplane"},
            {"active", false},
            {"position", {0, 0.005, 0.02}},
            {"rotation", {90, 0, 0}},
            {"scale", {look.body.shoulders * 4.2f, look.body.shoulders * 3.4f, 1}},
            {"MeshRenderer",
             {{"mesh", "#quad"}, {"materials", {shadow}}, {"shadowMode", "Off"}, {"receiveShadows", false}}}};
        const Json character = {{"name", look.name},
                                {"Animator", AnimatorFor(model, rig)},
                                {"SkinnedMeshRenderer", {{"mesh", model + "#" + figure.name}, {"materials", {body}}}},
                                {"children", {shadowPlane}}};
        // Templates are listed in the order of `Looks`. Their file names keep the capital letter,
        // unlike those of the models.
        files.templates.push_back(bundle.AddJson("characters/" + look.name + ".json", character));
    }

    // With a speed of 0 the clip doesn't advance by itself. Its time is left to be set from
    // outside, as the cell's place in the list. The scroll cell below works in the same way.
    files.cell = bundle.AddJson(
        "characters/CharacterCell.json",
        {{"name", "CharacterCell"},
         {"Animator", {{"speed", 0}, {"states", {{"idle", Json::object()}, {"CharacterCellScroll", CellClip()}}}}}});
    files.scrollCell = bundle.AddJson(
        "characters/CharacterScrollCell.json",
        {{"name", "CharacterScrollCell"},
         {"RectTransform", {{"size", {420, 1000}}}},
         {"Animator", {{"speed", 0}, {"states", {{"idle", Json::object()}, {"scroll", ScrollClip()}}}}}});
    return files;
}

}  // namespace plinth::content

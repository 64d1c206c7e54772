// Writes the 24 computer opponents' portraits into the resource folder, each
// as "<letter>.bmp" (the texture the menus and the scene show) and as
// "<letter>.tga" (the picture a saved game names), letters a to x from the
// weakest opponent to the strongest. The faces suit the opponents' names and
// countries; none is anyone real.
//
// Usage: gen_portraits <resource folder>
#include "tools/common/generator_main.h"
#include "tools/common/image_write.h"
#include "tools/portraits/portrait.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Skin tones, fair to deep.
constexpr uint32_t kFair = 0xf5d2bc, kRosy = 0xf0c0a4, kLight = 0xe9b992, kWarm = 0xdca77c;
constexpr uint32_t kOlive = 0xcf9a6d, kTan = 0xbf845a, kBrown = 0x96603b, kDeep = 0x6b4028;

// Hair colours.
constexpr uint32_t kBlack = 0x1d1714, kDarkBrown = 0x3a2418, kBrownHair = 0x6b4329, kAuburn = 0x8c3a1c;
constexpr uint32_t kGinger = 0xc2642c, kDarkBlond = 0xa47c46, kBlond = 0xd8b66e, kPlatinum = 0xece0b8;
constexpr uint32_t kGrey = 0x9e9b97, kWhite = 0xe8e6e0;

using B = PortraitBackdrop;
using C = PortraitClothes;
using H = PortraitHair;
using Beard = PortraitBeard;
using Hat = PortraitHat;
using G = PortraitGlasses;

const std::array<Portrait, 24> kOpponents = {{
    // a: Nigel Ashcombe, England. A cheerful schoolboy.
    {.seed = 1, .backdrop = B::kHills, .sky = 0x8fc4ea, .ground = 0x5a9a48, .accent = 0xffffff,
     .shoulders = 1.55f, .clothes = C::kBlazer, .cloth = 0x1f2c5a, .cloth2 = 0xf4f4f0, .cloth3 = 0x8a1f2c,
     .head = 0.216f, .length = 1.18f, .jaw = 0.7f, .chin = 0.3f, .skin = kRosy, .age = 0.05f, .iris = 0x4a86c8,
     .eyes = 1.25f, .smile = 0.9f, .teeth = true, .nose = 0.8f, .brows = 0.8f, .freckles = true, .blush = true,
     .hair = H::kMessy, .hair_colour = kGinger},
    // b: Wouter Vandermeulen, Belgium. A student with a quiff and a mustard hoodie.
    {.seed = 2, .backdrop = B::kBokeh, .sky = 0x5a3a28, .ground = 0x1e1410, .accent = 0xffb450,
     .shoulders = 1.95f, .clothes = C::kHoodie, .cloth = 0xd09a22, .cloth2 = 0xb8861a, .cloth3 = 0xf0f0f0,
     .head = 0.2f, .length = 1.32f, .jaw = 0.74f, .chin = 0.28f, .skin = kLight, .age = 0.2f,
     .iris = 0x6a7a3a, .eyes = 1.0f, .smile = 0.45f, .nose = 1.05f, .brows = 1.0f, .hair = H::kQuiff,
     .hair_colour = kDarkBlond, .beard = Beard::kStubble},
    // c: Valentina Arbelaez, Colombia. Long dark waves, gold hoops, a broad smile.
    {.seed = 3, .backdrop = B::kStripes, .sky = 0x1f7f86, .ground = 0xf3c53a, .accent = 0xf06b4e,
     .shoulders = 1.7f, .clothes = C::kTShirt, .cloth = 0xf27a5c, .cloth2 = 0, .cloth3 = 0, .head = 0.194f,
     .length = 1.3f, .jaw = 0.68f, .chin = 0.25f, .skin = kTan, .age = 0.25f, .feminine = true,
     .iris = 0x4a2c18, .eyes = 1.1f, .smile = 0.85f, .teeth = true, .nose = 0.9f, .brows = 1.0f,
     .lips = 0xc0504a, .hair = H::kWavy, .hair_colour = kDarkBrown, .earrings = 0xe8c050},
    // d: Yu-Ting Kao, Taiwan. A schoolgirl with a black bob and red glasses.
    {.seed = 4, .backdrop = B::kRings, .sky = 0xf6d4de, .ground = 0xa8dcc8, .accent = 0xffffff,
     .shoulders = 1.6f, .clothes = C::kSailor, .cloth = 0xf6f6f2, .cloth2 = 0x22325e, .cloth3 = 0xd23a3a,
     .head = 0.211f, .length = 1.22f, .jaw = 0.68f, .chin = 0.27f, .skin = kFair, .age = 0.12f,
     .feminine = true, .iris = 0x3a2416, .eyes = 1.15f, .smile = 0.55f, .nose = 0.8f, .brows = 0.9f,
     .blush = true, .hair = H::kBob, .hair_colour = kBlack, .glasses = G::kRound, .glasses_colour = 0xc8283a},
    // e: Karim Boughanmi, Tunisia. Curly hair, a trimmed beard, a white shirt by the sea.
    {.seed = 5, .backdrop = B::kSea, .sky = 0xf2d7a8, .ground = 0x2f7fb8, .accent = 0xfff2c8,
     .shoulders = 2.05f, .clothes = C::kShirt, .cloth = 0xf2f0ea, .cloth2 = 0, .cloth3 = 0, .head = 0.2f,
     .length = 1.33f, .jaw = 0.8f, .chin = 0.33f, .skin = kOlive, .age = 0.32f, .iris = 0x3e2414,
     .eyes = 1.0f, .smile = 0.6f, .nose = 1.15f, .brows = 1.2f, .hair = H::kCurly, .hair_colour = kBlack,
     .beard = Beard::kShort},
    // f: Inigo Arrieta, Spain. A Basque beret and a red neckerchief.
    {.seed = 6, .backdrop = B::kHills, .sky = 0xf0a868, .ground = 0x3e7a3a, .accent = 0xffffff,
     .shoulders = 2.1f, .clothes = C::kShirt, .cloth = 0xe8e4dc, .cloth2 = 0, .cloth3 = 0, .head = 0.2f,
     .length = 1.36f, .jaw = 0.84f, .chin = 0.34f, .skin = kWarm, .age = 0.38f, .iris = 0x3a2a18,
     .eyes = 0.95f, .smile = 0.35f, .nose = 1.25f, .brows = 1.25f, .hair = H::kShort, .hair_colour = kDarkBrown,
     .beard = Beard::kStubble, .hat = Hat::kBeret, .hat_colour = 0x1e2024, .scarf = 0xc8262a},
    // g: Ciaran Mulcahy, Ireland. Red hair under a tweed cap, a green jumper, freckles, by the sea.
    {.seed = 7, .backdrop = B::kSea, .sky = 0xb8c8d4, .ground = 0x2a5a6e, .accent = 0xf4f0e0,
     .shoulders = 2.0f, .clothes = C::kSweater, .cloth = 0x2e7a46, .cloth2 = 0xf0ece4, .cloth3 = 0,
     .head = 0.2f, .length = 1.3f, .jaw = 0.76f, .chin = 0.3f, .skin = kRosy, .age = 0.27f,
     .iris = 0x5aa0c8, .eyes = 1.0f, .smile = 0.8f, .teeth = true, .nose = 1.0f, .brows = 0.9f,
     .freckles = true, .blush = true, .hair = H::kShort, .hair_colour = kAuburn, .hat = Hat::kFlatCap,
     .hat_colour = 0x7a6248},
    // h: Dwight Kettering, U.S.A. A ball cap, a moustache and a checked shirt.
    {.seed = 8, .backdrop = B::kStripes, .sky = 0x24365e, .ground = 0xb83a3a, .accent = 0xe8e8e8,
     .shoulders = 2.2f, .clothes = C::kPlaid, .cloth = 0xb02a2a, .cloth2 = 0x2a1a1a, .cloth3 = 0xe8d8b0,
     .head = 0.2f, .length = 1.33f, .jaw = 0.86f, .chin = 0.36f, .skin = kDeep, .age = 0.5f,
     .iris = 0x2e1c10, .eyes = 0.95f, .smile = 0.65f, .nose = 1.2f, .brows = 1.1f, .hair = H::kBuzz,
     .hair_colour = kBlack, .beard = Beard::kMoustache, .hat = Hat::kCap, .hat_colour = 0x1f2e5a,
     .hat_colour2 = 0xc8303a},
    // i: Maxime Gauvreau, Canada. A pompom hat and a plaid scarf in the snow.
    {.seed = 9, .backdrop = B::kMountains, .sky = 0x9cc2e8, .ground = 0x4a6a8a, .accent = 0xffffff,
     .shoulders = 1.8f, .clothes = C::kSweater, .cloth = 0xefe6d6, .cloth2 = 0, .cloth3 = 0, .head = 0.194f,
     .length = 1.28f, .jaw = 0.7f, .chin = 0.27f, .skin = kFair, .age = 0.28f, .feminine = true,
     .iris = 0x4a8a5a, .eyes = 1.05f, .smile = 0.7f, .teeth = true, .nose = 0.9f, .brows = 0.95f,
     .lips = 0xc45a5a, .blush = true, .hair = H::kLong, .hair_colour = kBrownHair, .hat = Hat::kBeanie,
     .hat_colour = 0xc8283a, .hat_colour2 = 0xf2f0ea, .scarf = 0xa82a2a},
    // j: Ottavio Sbarbaro, Italy. Silver hair, a moustache, a dark suit and reading glasses.
    {.seed = 10, .backdrop = B::kGlow, .sky = 0xe0905a, .ground = 0x5a2a1a, .accent = 0xffffff,
     .shoulders = 2.1f, .clothes = C::kSuit, .cloth = 0x33363e, .cloth2 = 0xf4f2ec, .cloth3 = 0x8a1e2e,
     .head = 0.198f, .length = 1.36f, .jaw = 0.82f, .chin = 0.34f, .skin = kWarm, .age = 0.72f,
     .iris = 0x4a3020, .eyes = 0.92f, .smile = 0.4f, .nose = 1.3f, .brows = 1.2f, .hair = H::kSlick,
     .hair_colour = kGrey, .beard = Beard::kMoustache, .beard_colour = 0xb0aca6, .glasses = G::kHalf,
     .glasses_colour = 0x2a2a2a},
    // k: Facundo Larranaga, Argentina. A full dark beard and a sky-blue shirt.
    {.seed = 11, .backdrop = B::kRings, .sky = 0xa6d2f0, .ground = 0x6aa8d8, .accent = 0xf2c94c,
     .shoulders = 2.15f, .clothes = C::kShirt, .cloth = 0x8cc0e8, .cloth2 = 0, .cloth3 = 0, .head = 0.2f,
     .length = 1.34f, .jaw = 0.82f, .chin = 0.32f, .skin = kLight, .age = 0.42f, .iris = 0x3a2a18,
     .eyes = 0.95f, .smile = 0.5f, .nose = 1.15f, .brows = 1.3f, .hair = H::kSlick, .hair_colour = kDarkBrown,
     .beard = Beard::kFull},
    // l: Torstein Fjellvang, Norway. A fair grey beard and a patterned jumper by the fjord.
    {.seed = 12, .backdrop = B::kMountains, .sky = 0x7fa8c8, .ground = 0x3a5a6a, .accent = 0xffffff,
     .shoulders = 2.25f, .clothes = C::kNordic, .cloth = 0x1e2e52, .cloth2 = 0xf0ece2, .cloth3 = 0xb82a2a,
     .head = 0.2f, .length = 1.34f, .jaw = 0.84f, .chin = 0.36f, .skin = kRosy, .age = 0.62f,
     .iris = 0x5a8ab8, .eyes = 0.95f, .smile = 0.45f, .nose = 1.15f, .brows = 1.1f, .hair = H::kShort,
     .hair_colour = 0xc8b890, .beard = Beard::kFull, .beard_colour = 0xcfc4a8},
    // m: Wanderley Quintela, Brazil. A round cloud of curls and a big grin.
    {.seed = 13, .backdrop = B::kBokeh, .sky = 0x2a8a4a, .ground = 0x0e3a20, .accent = 0xffe14a,
     .shoulders = 2.05f, .clothes = C::kTShirt, .cloth = 0xf5d232, .cloth2 = 0, .cloth3 = 0, .head = 0.194f,
     .length = 1.3f, .jaw = 0.78f, .chin = 0.32f, .skin = kBrown, .age = 0.3f, .iris = 0x2a180e,
     .eyes = 1.05f, .smile = 1.0f, .teeth = true, .nose = 1.2f, .brows = 1.1f, .hair = H::kAfro,
     .hair_colour = 0x1a1410},
    // n: Daisuke Hoshikawa, Japan. Neat black hair, square glasses, a navy suit, over a board.
    {.seed = 14, .backdrop = B::kDiscs, .sky = 0x2e6a4a, .ground = 0x2a7048, .accent = 0xffffff,
     .shoulders = 2.0f, .clothes = C::kSuit, .cloth = 0x1e2a44, .cloth2 = 0xf2f4f6, .cloth3 = 0x6a7080,
     .head = 0.198f, .length = 1.33f, .jaw = 0.78f, .chin = 0.3f, .skin = kLight, .age = 0.5f,
     .iris = 0x2a1a10, .eyes = 0.9f, .smile = 0.25f, .nose = 0.95f, .brows = 1.1f, .hair = H::kShort,
     .hair_colour = kBlack, .glasses = G::kSquare, .glasses_colour = 0x141414},
    // o: Yoav Shaltiel, Israel. Dark curls, a short beard, a teal T-shirt in the sun.
    {.seed = 15, .backdrop = B::kGlow, .sky = 0xf2d28a, .ground = 0xc0803a, .accent = 0xffffff,
     .shoulders = 2.05f, .clothes = C::kTShirt, .cloth = 0x2a8a8a, .cloth2 = 0, .cloth3 = 0, .head = 0.2f,
     .length = 1.32f, .jaw = 0.8f, .chin = 0.32f, .skin = kOlive, .age = 0.36f, .iris = 0x4a3018,
     .eyes = 1.0f, .smile = 0.7f, .teeth = true, .nose = 1.25f, .brows = 1.2f, .hair = H::kCurly,
     .hair_colour = kDarkBrown, .beard = Beard::kShort},
    // p: Anurak Srisawat, Thailand. Bald with grey sides, gold glasses, a purple silk shirt.
    {.seed = 16, .backdrop = B::kRings, .sky = 0xe8b84a, .ground = 0x6a2a6a, .accent = 0xfff0b0,
     .shoulders = 2.0f, .clothes = C::kShirt, .cloth = 0x6e3a8e, .cloth2 = 0, .cloth3 = 0, .head = 0.205f,
     .length = 1.26f, .jaw = 0.86f, .chin = 0.38f, .skin = kTan, .age = 0.76f, .iris = 0x2a1a10,
     .eyes = 0.9f, .smile = 0.8f, .nose = 1.1f, .brows = 0.9f, .hair = H::kBald, .hair_colour = kGrey,
     .glasses = G::kSquare, .glasses_colour = 0xc8a040},
    // q: Bronwyn Kilpatrick, Australia. Sun-bleached waves under a bush hat.
    {.seed = 17, .backdrop = B::kHills, .sky = 0x6ab0e8, .ground = 0xb8562a, .accent = 0xffffff,
     .shoulders = 1.85f, .clothes = C::kShirt, .cloth = 0xc8b482, .cloth2 = 0, .cloth3 = 0, .head = 0.194f,
     .length = 1.3f, .jaw = 0.72f, .chin = 0.28f, .skin = kWarm, .age = 0.48f, .feminine = true,
     .iris = 0x3a78b8, .eyes = 1.0f, .smile = 0.85f, .teeth = true, .nose = 1.0f, .brows = 0.9f,
     .lips = 0xb8584e, .freckles = true, .hair = H::kWavy, .hair_colour = kBlond, .hat = Hat::kBush,
     .hat_colour = 0x7a5232, .hat_colour2 = 0x2a1a12},
    // r: Linnea Akerlund, Sweden. Pale plaits and a blue polo neck.
    {.seed = 18, .backdrop = B::kBokeh, .sky = 0x2a5a9a, .ground = 0x10243e, .accent = 0xffd84a,
     .shoulders = 1.75f, .clothes = C::kTurtleneck, .cloth = 0x3a6ab8, .cloth2 = 0, .cloth3 = 0, .head = 0.194f,
     .length = 1.3f, .jaw = 0.7f, .chin = 0.27f, .skin = kFair, .age = 0.3f, .feminine = true,
     .iris = 0x5a9ad8, .eyes = 1.08f, .smile = 0.55f, .nose = 0.9f, .brows = 0.8f, .lips = 0xd07070,
     .blush = true, .hair = H::kBraids, .hair_colour = kPlatinum, .hat_colour2 = 0xf2c84a},
    // s: Harriet Pemberton, England. White hair in a bun, pearls, a plum cardigan.
    {.seed = 19, .backdrop = B::kGlow, .sky = 0x7ab0a8, .ground = 0x1e3e44, .accent = 0xffffff,
     .shoulders = 1.7f, .clothes = C::kCardigan, .cloth = 0x7a3a6a, .cloth2 = 0xf2ead8, .cloth3 = 0,
     .head = 0.197f, .length = 1.3f, .jaw = 0.72f, .chin = 0.3f, .skin = kRosy, .age = 0.88f, .feminine = true,
     .iris = 0x6a88a8, .eyes = 0.95f, .smile = 0.6f, .nose = 1.0f, .brows = 0.7f, .lips = 0xb86a72,
     .blush = true, .hair = H::kBun, .hair_colour = kWhite, .glasses = G::kHalf, .glasses_colour = 0xc8a040,
     .pearls = true},
    // t: Joost van Lierop, Holland. Fair hair, tortoiseshell glasses, an orange jumper.
    {.seed = 20, .backdrop = B::kStripes, .sky = 0x88b8e0, .ground = 0xf07a2a, .accent = 0xe83a4a,
     .shoulders = 2.15f, .clothes = C::kSweater, .cloth = 0xf0782a, .cloth2 = 0xf2f4f8, .cloth3 = 0,
     .head = 0.197f, .length = 1.38f, .jaw = 0.78f, .chin = 0.32f, .skin = kRosy, .age = 0.45f,
     .iris = 0x4a8ac0, .eyes = 0.95f, .smile = 0.55f, .nose = 1.1f, .brows = 0.8f, .hair = H::kShort,
     .hair_colour = kBlond, .glasses = G::kSquare, .glasses_colour = 0x6a3a1a},
    // u: Korbinian Weisshaupt, Germany. An alpine hat with a tuft, a grand moustache, a loden jacket.
    {.seed = 21, .backdrop = B::kMountains, .sky = 0x8ab8e0, .ground = 0x4a6a4a, .accent = 0xffffff,
     .shoulders = 2.25f, .clothes = C::kTracht, .cloth = 0x3e5a3a, .cloth2 = 0xf4f0e6, .cloth3 = 0x9a3a2a,
     .head = 0.201f, .length = 1.32f, .jaw = 0.86f, .chin = 0.38f, .skin = kRosy, .age = 0.7f,
     .iris = 0x4a7aa8, .eyes = 0.92f, .smile = 0.6f, .nose = 1.3f, .brows = 1.3f, .blush = true,
     .hair = H::kShort, .hair_colour = kGrey, .beard = Beard::kMoustache, .beard_colour = 0xb8b4ac,
     .hat = Hat::kAlpine, .hat_colour = 0x3a4a32, .hat_colour2 = 0x8a6a3a},
    // v: Aurelien Castagnac, France. A Breton stripe, a goatee and a red scarf.
    {.seed = 22, .backdrop = B::kGlow, .sky = 0x6a9ad8, .ground = 0x1a2a58, .accent = 0xffffff,
     .shoulders = 1.95f, .clothes = C::kStriped, .cloth = 0xf4f2ec, .cloth2 = 0x1e2a5e, .cloth3 = 0,
     .head = 0.198f, .length = 1.36f, .jaw = 0.74f, .chin = 0.28f, .skin = kLight, .age = 0.35f,
     .iris = 0x5a3a1e, .eyes = 0.98f, .smile = 0.4f, .nose = 1.2f, .brows = 1.05f, .hair = H::kQuiff,
     .hair_colour = kBrownHair, .beard = Beard::kGoatee, .scarf = 0xc42a32},
    // w: Solveig Brekkesto, Norway. Long copper hair, a knitted headband, a red hoodie.
    {.seed = 23, .backdrop = B::kBokeh, .sky = 0x2a6a6a, .ground = 0x101e30, .accent = 0x7af0b0,
     .shoulders = 1.8f, .clothes = C::kHoodie, .cloth = 0xa8242e, .cloth2 = 0x8a1e26, .cloth3 = 0xe8e8e8,
     .head = 0.194f, .length = 1.32f, .jaw = 0.72f, .chin = 0.3f, .skin = kFair, .age = 0.55f, .feminine = true,
     .iris = 0x4a8a5a, .eyes = 1.0f, .smile = 0.5f, .nose = 1.0f, .brows = 0.85f, .lips = 0xb85a5a,
     .freckles = true, .hair = H::kLong, .hair_colour = 0xa84a22, .hat = Hat::kHeadband, .hat_colour = 0x2a8a8a,
     .earrings = 0xd8d8d8},
    // x: Frederik Skovbjerg, Denmark. The old master: white hair and beard, round glasses, black polo neck.
    {.seed = 24, .backdrop = B::kGlow, .sky = 0xa8403a, .ground = 0x2a0e10, .accent = 0xffffff,
     .shoulders = 2.1f, .clothes = C::kTurtleneck, .cloth = 0x202226, .cloth2 = 0, .cloth3 = 0, .head = 0.2f,
     .length = 1.36f, .jaw = 0.8f, .chin = 0.34f, .skin = kRosy, .age = 0.95f, .iris = 0x5a7a9a,
     .eyes = 0.88f, .smile = 0.35f, .nose = 1.2f, .brows = 1.4f, .hair = H::kSlick, .hair_colour = kWhite,
     .beard = Beard::kFull, .beard_colour = 0xefede8, .glasses = G::kRound, .glasses_colour = 0xb0b4ba},
}};

constexpr int kSize = 256;

std::vector<GeneratedFile> MakePortraits() {
  std::vector<GeneratedFile> files;
  for (size_t i = 0; i < kOpponents.size(); i++) {
    std::vector<uint8_t> rgb = RasterToBytes(PortraitPaint(kOpponents[i], kSize), 3);
    const std::string letter(1, static_cast<char>('a' + i));
    files.push_back({letter + ".bmp", ImageEncodeBmp24(kSize, kSize, rgb.data())});
    files.push_back({letter + ".tga", ImageEncodeTga(kSize, kSize, 24, rgb.data())});
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) { return GeneratorMain(argc, argv, "gen_portraits", MakePortraits); }

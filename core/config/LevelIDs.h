#pragma once
// The 116 level identifiers: the game letter of a mini-game kind followed by a
// variant letter (a = variant 0). Kinds have the variants a to c, except the ten
// kinds with a single level (B, E, F, I, N, R, U, Z, AF, AM). ATz belongs to no kind.
#include <string>

#include "core/config/EnumInfo.h"

namespace MiniGameSystem::GameData {

// clang-format off
enum class LevelIDs : int {
  Aa = 0, Ab = 1, Ac = 2, Ba = 3, Ca = 4, Cb = 5, Cc = 6, Da = 7, Db = 8, Dc = 9, Ea = 10, Fa = 11, Ga = 12, Gb = 13,
  Gc = 14, Ha = 15, Hb = 16, Hc = 17, Ia = 18, Ja = 19, Jb = 20, Jc = 21, Ka = 22, Kb = 23, Kc = 24, La = 25,
  Lb = 26, Lc = 27, Ma = 28, Mb = 29, Mc = 30, Na = 31, Oa = 32, Ob = 33, Oc = 34, Pa = 35, Pb = 36, Pc = 37,
  Qa = 38, Qb = 39, Qc = 40, Ra = 41, Sa = 42, Sb = 43, Sc = 44, Ta = 45, Tb = 46, Tc = 47, Ua = 48, Va = 49,
  Vb = 50, Vc = 51, Wa = 52, Wb = 53, Wc = 54, Xa = 55, Xb = 56, Xc = 57, Ya = 58, Yb = 59, Yc = 60, Za = 61,
  AAa = 62, AAb = 63, AAc = 64, ABa = 65, ABb = 66, ABc = 67, ACa = 68, ACb = 69, ACc = 70, ADa = 71, ADb = 72,
  ADc = 73, AEa = 74, AEb = 75, AEc = 76, AFa = 77, AGa = 78, AGb = 79, AGc = 80, AHa = 81, AHb = 82, AHc = 83,
  AIa = 84, AIb = 85, AIc = 86, AJa = 87, AJb = 88, AJc = 89, AKa = 90, AKb = 91, AKc = 92, ALa = 93, ALb = 94,
  ALc = 95, AMa = 96, ANa = 97, ANb = 98, ANc = 99, AOa = 100, AOb = 101, AOc = 102, APa = 103, APb = 104, APc = 105,
  AQa = 106, AQb = 107, AQc = 108, ARa = 109, ARb = 110, ARc = 111, ASa = 112, ASb = 113, ASc = 114, ATz = 115,
};
// clang-format on

inline constexpr int LevelIDsCount = 116;

template <>
struct EnumInfo<LevelIDs> {
  static const engine::EnumTable<LevelIDs>& Table();
  static constexpr std::string_view FullName = "MiniGameSystem.GameData.LevelIDs";
};

// The upper-case prefix of the name: "ABb" -> "AB", "ATz" -> "AT"; empty for an undefined value.
std::string GameLetterOf(LevelIDs id);
// The variant letter as an index: 'a' -> 0, 'b' -> 1; -1 for an undefined value.
int VariantIndexOf(LevelIDs id);

}  // namespace MiniGameSystem::GameData

/*
 * Supplies the names of the level identifiers and takes those names apart. The two helpers work on
 * the text from ToString rather than on the number, because kinds with one level and kinds with
 * three make the numeric values uneven. The letters before the variant letter are the same ones
 * GameLetterOf builds for a mini-game kind, so a level and its kind can be matched by comparing
 * strings.
 */
#include "core/config/LevelIDs.h"

namespace MiniGameSystem::GameData {

// Hands out a reference to one shared table that lives until the program ends, so callers may keep
// it.
const engine::EnumTable<LevelIDs>& EnumInfo<LevelIDs>::Table() {
  // Built on the first call, not at load time, so code that runs during the static initialisation
  // of another source file still gets a complete table. Each string must spell its enumerator
  // exactly, since GameLetterOf and VariantIndexOf read meaning from the characters. The compiler
  // does not check that the list is complete, so a new enumerator needs its own entry here.
  static const engine::EnumTable<LevelIDs> table{
      {LevelIDs::Aa, "Aa"},   {LevelIDs::Ab, "Ab"},   {LevelIDs::Ac, "Ac"},   {LevelIDs::Ba, "Ba"},
      {LevelIDs::Ca, "Ca"},   {LevelIDs::Cb, "Cb"},   {LevelIDs::Cc, "Cc"},   {LevelIDs::Da, "Da"},
      {LevelIDs::Db, "Db"},   {LevelIDs::Dc, "Dc"},   {LevelIDs::Ea, "Ea"},   {LevelIDs::Fa, "Fa"},
      {LevelIDs::Ga, "Ga"},   {LevelIDs::Gb, "Gb"},   {LevelIDs::Gc, "Gc"},   {LevelIDs::Ha, "Ha"},
      {LevelIDs::Hb, "Hb"},   {LevelIDs::Hc, "Hc"},   {LevelIDs::Ia, "Ia"},   {LevelIDs::Ja, "Ja"},
      {LevelIDs::Jb, "Jb"},   {LevelIDs::Jc, "Jc"},   {LevelIDs::Ka, "Ka"},   {LevelIDs::Kb, "Kb"},
      {LevelIDs::Kc, "Kc"},   {LevelIDs::La, "La"},   {LevelIDs::Lb, "Lb"},   {LevelIDs::Lc, "Lc"},
      {LevelIDs::Ma, "Ma"},   {LevelIDs::Mb, "Mb"},   {LevelIDs::Mc, "Mc"},   {LevelIDs::Na, "Na"},
      {LevelIDs::Oa, "Oa"},   {LevelIDs::Ob, "Ob"},   {LevelIDs::Oc, "Oc"},   {LevelIDs::Pa, "Pa"},
      {LevelIDs::Pb, "Pb"},   {LevelIDs::Pc, "Pc"},   {LevelIDs::Qa, "Qa"},   {LevelIDs::Qb, "Qb"},
      {LevelIDs::Qc, "Qc"},   {LevelIDs::Ra, "Ra"},   {LevelIDs::Sa, "Sa"},   {LevelIDs::Sb, "Sb"},
      {LevelIDs::Sc, "Sc"},   {LevelIDs::Ta, "Ta"},   {LevelIDs::Tb, "Tb"},   {LevelIDs::Tc, "Tc"},
      {LevelIDs::Ua, "Ua"},   {LevelIDs::Va, "Va"},   {LevelIDs::Vb, "Vb"},   {LevelIDs::Vc, "Vc"},
      {LevelIDs::Wa, "Wa"},   {LevelIDs::Wb, "Wb"},   {LevelIDs::Wc, "Wc"},   {LevelIDs::Xa, "Xa"},
      {LevelIDs::Xb, "Xb"},   {LevelIDs::Xc, "Xc"},   {LevelIDs::Ya, "Ya"},   {LevelIDs::Yb, "Yb"},
      {LevelIDs::Yc, "Yc"},   {LevelIDs::Za, "Za"},   {LevelIDs::AAa, "AAa"}, {LevelIDs::AAb, "AAb"},
      {LevelIDs::AAc, "AAc"}, {LevelIDs::ABa, "ABa"}, {LevelIDs::ABb, "ABb"}, {LevelIDs::ABc, "ABc"},
      {LevelIDs::ACa, "ACa"}, {LevelIDs::ACb, "ACb"}, {LevelIDs::ACc, "ACc"}, {LevelIDs::ADa, "ADa"},
      {LevelIDs::ADb, "ADb"}, {LevelIDs::ADc, "ADc"}, {LevelIDs::AEa, "AEa"}, {LevelIDs::AEb, "AEb"},
      {LevelIDs::AEc, "AEc"}, {LevelIDs::AFa, "AFa"}, {LevelIDs::AGa, "AGa"}, {LevelIDs::AGb, "AGb"},
      {LevelIDs::AGc, "AGc"}, {LevelIDs::AHa, "AHa"}, {LevelIDs::AHb, "AHb"}, {LevelIDs::AHc, "AHc"},
      {LevelIDs::AIa, "AIa"}, {LevelIDs::AIb, "AIb"}, {LevelIDs::AIc, "AIc"}, {LevelIDs::AJa, "AJa"},
      {LevelIDs::AJb, "AJb"}, {LevelIDs::AJc, "AJc"}, {LevelIDs::AKa, "AKa"}, {LevelIDs::AKb, "AKb"},
      {LevelIDs::AKc, "AKc"}, {LevelIDs::ALa, "ALa"}, {LevelIDs::ALb, "ALb"}, {LevelIDs::ALc, "ALc"},
      {LevelIDs::AMa, "AMa"}, {LevelIDs::ANa, "ANa"}, {LevelIDs::ANb, "ANb"}, {LevelIDs::ANc, "ANc"},
      {LevelIDs::AOa, "AOa"}, {LevelIDs::AOb, "AOb"}, {LevelIDs::AOc, "AOc"}, {LevelIDs::APa, "APa"},
      {LevelIDs::APb, "APb"}, {LevelIDs::APc, "APc"}, {LevelIDs::AQa, "AQa"}, {LevelIDs::AQb, "AQb"},
      {LevelIDs::AQc, "AQc"}, {LevelIDs::ARa, "ARa"}, {LevelIDs::ARb, "ARb"}, {LevelIDs::ARc, "ARc"},
      {LevelIDs::ASa, "ASa"}, {LevelIDs::ASb, "ASb"}, {LevelIDs::ASc, "ASc"}, {LevelIDs::ATz, "ATz"},
  };
  return table;
}

namespace {
// Nothing reads this reference; it exists for the call to EnumType::Of that its initialiser makes
// during static initialisation. The unnamed namespace lets the other enum sources of this
// namespace use the same variable name without a clash at link time.
[[maybe_unused]] const EnumType& registered = EnumType::Of<LevelIDs>();
}

// Works on a view and copies only the final prefix into the returned string. For ABa the result is
// "AB", which GameLetterOfIndex also gives for kind 27.
std::string GameLetterOf(LevelIDs id) {
  std::string_view name = ToString(id);
  // Must come before the suffix is cut: remove_suffix on an empty view is undefined behaviour.
  if (name.empty()) return {};
  // Drops the variant letter; the loop then strips whatever else is not an upper-case letter from
  // the end. With one variant letter per name the loop stops at once: "ABb" becomes "AB".
  name.remove_suffix(1);
  while (!name.empty() && !(name.back() >= 'A' && name.back() <= 'Z')) name.remove_suffix(1);
  return std::string(name);
}

int VariantIndexOf(LevelIDs id) {
  const std::string_view name = ToString(id);
  // Calling back() on an empty view is undefined, so the empty name leaves first, with a value no
  // variant letter can give.
  if (name.empty()) return -1;
  // Distance from 'a': ABc gives 2. ATz gives 25, so a caller that indexes a list of variants has
  // to check the range.
  return name.back() - 'a';
}

}  // namespace MiniGameSystem::GameData

#pragma once
// The English overlay: a folder inside the asset root that holds the English version of every
// generated file whose picture carries a caption. The game searches it before the root when it
// runs in English, so a name resolves to the English picture where there is one.
#include <string>

namespace art {

// Relative to the asset root; the game's language folder for English.
inline constexpr char kEnglishFolder[] = "lang/en/";

// Removes from overlayRoot every file byte-for-byte equal to the same name under baseRoot,
// except that a sheet keeps its frame list while its atlas differs (the two are read together),
// and then the folders left empty. False, with a message, when the folder cannot be walked.
bool keepOnlyWhatDiffers(const std::string& overlayRoot, const std::string& baseRoot);

}  // namespace art

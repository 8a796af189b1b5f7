/*
 * Joins underscore-separated words, changing no letter but the first of each word.
 */
#include "framework/util/StringHelper.h"

namespace plinth::inline framework {

std::string StringHelper::SnakeToPascal(std::string_view text) {
    std::string pascal;
    for (const std::string_view word : Split(text, '_')) {
        // Neighbouring underscores give an empty word, which has no first letter to read.
        if (word.empty())
            continue;
        pascal += word[0] >= 'a' && word[0] <= 'z' ? char(word[0] - 'a' + 'A') : word[0];
        pascal += word.substr(1);
    }
    return pascal;
}

}  // namespace plinth::inline framework

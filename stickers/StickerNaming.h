#pragma once

#include <span>
#include <string>
#include <string_view>

namespace stickers {

// The name a sticker takes right after it joined its layer. `children` are the
// names of the layer's direct children, the new sticker included. A sole child
// is called `word`; otherwise the highest free name `word` + i for i in
// 1 .. children - 1 wins, and with none free the sticker keeps `current`.
std::string Rename(std::string_view word, std::span<const std::string> children,
                   std::string_view current);

// The name of the sticker at `index` when a layer is stored or restored in
// sequence: `word`, then `word` + 1, 2, ...
std::string SequenceName(std::string_view word, size_t index);

}  // namespace stickers

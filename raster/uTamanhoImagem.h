#pragma once

// The picture's size in pixels: what the ViewPort shows and the exports write.
inline constexpr int LarguraImagem = 476;
inline constexpr int AlturaImagem = 534;

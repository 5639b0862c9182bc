/*
 * Builds an SVG document by appending to a single string. The constructor writes the header and
 * leaves the root element open, groups and shapes follow in call order, and Termina closes the
 * root. Nothing checks the nesting, so the caller must pair each opening call with its closing
 * one. Coordinates pass through EscreveMeios, which turns half pixels into exact decimal text
 * without floating point.
 */
#include "raster/uTextoSvg.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// The text as XML may hold it: characters that XML 1.0 has no place for (control
// characters, lone surrogates, U+FFFE and U+FFFF) become U+FFFD, and the markup
// characters are escaped.
std::string TextoXml(const QString& texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // A valid surrogate pair is one character and is kept whole; the increment skips its low
        // half, which would otherwise be seen as a lone surrogate and replaced.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            limpo.append(c).append(texto[++i]);
            continue;
        }
        const char16_t u = c.unicode();
        const bool permitido = (u >= 0x20 || u == '\t' || u == '\n' || u == '\r') && !c.isSurrogate() &&
                               u != 0xFFFE && u != 0xFFFF;
        limpo.append(permitido ? c : QChar(QChar::ReplacementCharacter));
    }
    // Escaping comes last, on the cleaned text, and toStdString gives UTF-8, as the XML
    // declaration states.
    return limpo.toHtmlEscaped().toStdString();
}

void Cor(std::string& bytes, std::optional<TCor> cor) {
    if (!cor) {
        bytes.append("none");
        return;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    // Two hex digits per channel, high half first: R 255, G 128, B 0 gives #ff8000. There is no
    // terminating zero, hence the explicit length in the append.
    const char texto[7] = {'#',
                           Hex[(cor->R >> 4) & 0xF],
                           Hex[cor->R & 0xF],
                           Hex[(cor->G >> 4) & 0xF],
                           Hex[cor->G & 0xF],
                           Hex[(cor->B >> 4) & 0xF],
                           Hex[cor->B & 0xF]};
    bytes.append(texto, 7);
}

// An empty element whose attributes are numbers in half pixels; a model may give
// hundreds of thousands of single pixels, each one.
void Elemento(std::string& bytes, std::string_view nome, std::initializer_list<std::pair<std::string_view, long long>> atributos) {
    // The copies below are not bounded, so the element must fit. The longest in use, a rect with
    // four numbers of 23 characters, takes 129 bytes; recount before adding attributes or longer
    // names.
    char texto[256];
    char* p = texto;
    const auto copia = [&p](std::string_view parte) { p = std::copy(parte.begin(), parte.end(), p); };
    *p++ = '<';
    copia(nome);
    for (const auto& [atributo, valor] : atributos) {
        *p++ = ' ';
        copia(atributo);
        copia("=\"");
        p = EscreveMeios(p, valor);
        *p++ = '"';
    }
    copia("/>\n");
    bytes.append(texto, p);
}

}  // namespace

char* EscreveMeios(char* p, long long n) {
    // Works on the unsigned magnitude, so that the lowest long long can be negated and −1 keeps
    // its sign: its half is 0 with a remainder, written "-0.5".
    unsigned long long magnitude = static_cast<unsigned long long>(n);
    if (n < 0) {
        *p++ = '-';
        magnitude = 0 - magnitude;
    }
    // Half the magnitude has at most 19 digits, so 20 characters suffice and the conversion cannot
    // fail.
    p = std::to_chars(p, p + 20, magnitude / 2).ptr;
    if (magnitude % 2 != 0) {
        *p++ = '.';
        *p++ = '5';
    }
    return p;
}

TTextoSvg::TTextoSvg(QSize tamanho, const QString& titulo, const QString& descricao) {
    // Size and viewBox share the same numbers, which makes one user unit one pixel.
    const std::string largura = std::to_string(tamanho.width()), altura = std::to_string(tamanho.height());
    bytes_.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"")
        .append(largura)
        .append("\" height=\"")
        .append(altura)
        .append("\" viewBox=\"0 0 ")
        .append(largura)
        .append(1, ' ')
        .append(altura)
        .append("\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n<title>")
        .append(TextoXml(titulo))
        .append("</title>\n<desc>")
        .append(TextoXml(descricao))
        .append("</desc>\n");
}

// The shapes inside inherit these attributes. A miter limit of 2 keeps right-angled corners sharp,
// since their miter ratio is about 1.41.
void TTextoSvg::AbreGrupo(std::optional<TCor> caneta, std::optional<TCor> pincel, bool quinasVivas) {
    bytes_.append("<g fill=\"");
    Cor(bytes_, pincel);
    bytes_.append("\" stroke=\"");
    Cor(bytes_, caneta);
    bytes_.append(quinasVivas ? "\" stroke-width=\"1\" stroke-linecap=\"square\" stroke-linejoin=\"miter\" "
                                "stroke-miterlimit=\"2\">\n"
                              : "\" stroke-width=\"1\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\">\n");
}

void TTextoSvg::FechaGrupo() { bytes_.append("</g>\n"); }

void TTextoSvg::Retangulo(long long x, long long y, long long largura, long long altura) {
    Elemento(bytes_, "rect", {{"x", x}, {"y", y}, {"width", largura}, {"height", altura}});
}

void TTextoSvg::Circulo(long long cx, long long cy, long long r) {
    Elemento(bytes_, "circle", {{"cx", cx}, {"cy", cy}, {"r", r}});
}

// Leaves the element and its attribute open until FechaForma. EscrevePaths and EscrevePixels bring
// their own opening and closing text and need only Acrescenta.
void TTextoSvg::AbrePath() { bytes_.append("<path d=\""); }

void TTextoSvg::AbrePoligono() { bytes_.append("<polygon fill-rule=\"evenodd\" points=\""); }

void TTextoSvg::FechaForma() { bytes_.append("\"/>\n"); }

// Moves the buffer out, so this must be the last call on the object.
std::string TTextoSvg::Termina() {
    bytes_.append("</svg>\n");
    return std::move(bytes_);
}

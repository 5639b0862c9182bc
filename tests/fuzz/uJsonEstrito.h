/*
 * Walks the text once by recursive descent, with a single cursor that the rules share: Valor picks
 * a rule from the next character, and that rule moves the cursor past what it accepts. Nothing
 * backtracks, so the first false goes straight up and ends the check. The grammar rules look at
 * single bytes; whether those bytes form UTF-8 is settled by a separate pass once the grammar has
 * passed.
 */
#pragma once
#include <cstddef>
#include <string_view>

// Whether a text is JSON by the letter of its grammar: one value with white space
// around it, strings without raw control characters and with only JSON's escapes,
// numbers in JSON's form, the whole in UTF-8. Written apart from the reader it
// judges, and with none of its shortcuts, so that it can tell the reader took a
// text it should have refused.
class TJsonEstrito {
public:
    static bool Valido(std::string_view texto) {
        TJsonEstrito json(texto);
        json.Espacos();
        if (!json.Valor(0)) return false;
        json.Espacos();
        // The cursor must have reached the end: in "01" Numero takes the 0 and stops, leaving 1 of
        // 2 bytes read, so the text is refused here.
        return json.i_ == texto.size() && Utf8(texto);
    }

private:
    explicit TJsonEstrito(std::string_view texto) : t_(texto) {}

    bool Fim() const { return i_ >= t_.size(); }
    // Moves the cursor only on a match, so a call whose result is ignored reads an optional
    // character.
    bool Ve(char c) {
        if (Fim() || t_[i_] != c) return false;
        ++i_;
        return true;
    }
    bool Digito() const { return !Fim() && t_[i_] >= '0' && t_[i_] <= '9'; }
    void Digitos() {
        while (Digito()) ++i_;
    }
    void Espacos() {
        while (!Fim() && std::string_view(" \t\n\r").find(t_[i_]) != std::string_view::npos) ++i_;
    }

    bool Valor(int profundidade) {
        // Each container adds one to the depth, which bounds the recursion: a value inside 4096
        // containers passes, one inside 4097 does not.
        if (Fim() || profundidade > 4096) return false;
        switch (t_[i_]) {
            case '{': return Objeto(profundidade + 1);
            case '[': return Lista(profundidade + 1);
            case '"': return Texto();
            case 't': return Palavra("true");
            case 'f': return Palavra("false");
            case 'n': return Palavra("null");
            default: return Numero();
        }
    }

    bool Palavra(std::string_view palavra) {
        // Near the end substr gives a shorter piece, so a cut word such as "tru" compares unequal
        // instead of reading past the text.
        if (t_.substr(i_, palavra.size()) != palavra) return false;
        i_ += palavra.size();
        return true;
    }

    bool Objeto(int profundidade) {
        ++i_;
        Espacos();
        // Emptiness is accepted only here; after a comma the loop demands another key, so {"a":1,}
        // fails.
        if (Ve('}')) return true;
        do {
            Espacos();
            if (!Texto()) return false;
            Espacos();
            if (!Ve(':')) return false;
            Espacos();
            if (!Valor(profundidade)) return false;
            Espacos();
        } while (Ve(','));
        return Ve('}');
    }

    bool Lista(int profundidade) {
        ++i_;
        Espacos();
        if (Ve(']')) return true;
        do {
            Espacos();
            if (!Valor(profundidade)) return false;
            Espacos();
        } while (Ve(','));
        return Ve(']');
    }

    bool Texto() {
        if (!Ve('"')) return false;
        while (!Fim()) {
            const char c = t_[i_++];
            if (c == '"') return true;
            // Without the cast, bytes from 0x80 up would be negative where char is signed and pass
            // for control characters.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') continue;
            if (Fim()) return false;
            const char escape = t_[i_++];
            if (escape != 'u') {
                if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos) return false;
                continue;
            }
            // Only the four hex digits are checked, so a lone surrogate written as an escape
            // passes.
            for (int k = 0; k < 4; ++k, ++i_)
                if (Fim() || std::string_view("0123456789abcdefABCDEF").find(t_[i_]) == std::string_view::npos)
                    return false;
        }
        return false;
    }

    bool Numero() {
        Ve('-');
        if (!Ve('0')) {
            if (!Digito()) return false;
            Digitos();
        }
        if (Ve('.')) {
            if (!Digito()) return false;
            Digitos();
        }
        if (Ve('e') || Ve('E')) {
            if (!Ve('+')) Ve('-');
            if (!Digito()) return false;
            Digitos();
        }
        return true;
    }

    // Shortest forms only, no UTF-16 surrogates, nothing past U+10FFFF.
    static bool Utf8(std::string_view texto) {
        for (std::size_t i = 0; i < texto.size();) {
            const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
            const unsigned primeiro = byte(i);
            // 4 marks a byte that cannot start a character: 0x80 to 0xC1, or above 0xF4.
            const std::size_t extra = primeiro < 0x80 ? 0 : primeiro >= 0xC2 && primeiro <= 0xDF ? 1
                                                         : primeiro >= 0xE0 && primeiro <= 0xEF ? 2
                                                         : primeiro >= 0xF0 && primeiro <= 0xF4 ? 3
                                                                                                : 4;
            if (extra == 4 || i + extra >= texto.size()) return false;
            // Keeps the lead byte's payload: E2 82 AC starts as 2, then becomes 0x82 and finally
            // 0x20AC.
            unsigned ponto = primeiro & (0x7F >> extra);
            for (std::size_t k = 1; k <= extra; ++k) {
                if ((byte(i + k) & 0xC0) != 0x80) return false;
                ponto = ponto << 6 | (byte(i + k) & 0x3F);
            }
            constexpr unsigned Menor[] = {0, 0x80, 0x800, 0x10000};
            if (ponto < Menor[extra] || (ponto >= 0xD800 && ponto <= 0xDFFF) || ponto > 0x10FFFF) return false;
            i += extra + 1;
        }
        return true;
    }

    std::string_view t_;
    std::size_t i_ = 0;
};

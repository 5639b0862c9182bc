#include "files/uTextoObj.h"

#include <cstring>

namespace {

bool Espaco(char c) { return c == ' ' || c == '\t'; }

// Whether the statement at linha is the command of one or two letters.
bool Comando(const char* linha, const char* fim, char primeira, char segunda = '\0') {
    if (linha >= fim || linha[0] != primeira) return false;
    if (segunda != '\0' && (++linha >= fim || linha[0] != segunda)) return false;
    return linha + 1 < fim && Espaco(linha[1]);
}

// "f 1/1/1 2/2/1" as "f 1 2": each reference up to its first "/".
void SoVertices(std::string& texto, const char* c, const char* fim) {
    while (c < fim) {
        const void* barra = std::memchr(c, '/', static_cast<std::size_t>(fim - c));
        const char* resto = barra != nullptr ? static_cast<const char*>(barra) : fim;
        texto.append(c, resto);
        for (c = resto; c < fim && !Espaco(*c);) ++c;
    }
}

}  // namespace

std::string TextoParaOLeitor(const QByteArray& arquivo) {
    std::string texto;
    texto.reserve(static_cast<std::size_t>(arquivo.size()));
    const char* p = arquivo.constData();
    const char* const fimDoArquivo = p + arquivo.size();
    const char* novaLinha = p - 1;  // the next "\n" at or after p, once looked for
    while (p < fimDoArquivo) {
        // A line ends at "\n", "\r\n" or "\r", as for the reader.
        if (novaLinha < p) {
            novaLinha = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fimDoArquivo - p)));
            if (novaLinha == nullptr) novaLinha = fimDoArquivo;
        }
        const char* retorno = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(novaLinha - p)));
        const char* fim = retorno != nullptr ? retorno : novaLinha;
        const char* proxima = fim;
        if (proxima < fimDoArquivo) proxima += (*proxima == '\r' && proxima + 1 < fimDoArquivo && proxima[1] == '\n') ? 2 : 1;

        const char* linha = p;
        while (linha < fim && Espaco(*linha)) ++linha;
        if (linha == fim || *linha == '#' || Comando(linha, fim, 'v', 'n') || Comando(linha, fim, 'v', 't')) {
            // left out
        } else if (Comando(linha, fim, 'g')) {
            texto += 'o';
            texto.append(linha + 1, fim);
        } else if (Comando(linha, fim, 'f') || Comando(linha, fim, 'l')) {
            texto += *linha;
            SoVertices(texto, linha + 1, fim);
        } else {
            texto.append(linha, fim);
        }
        texto.append(fim, proxima);
        p = proxima;
    }
    return texto;
}

// Paragraphs of a text and the union of an array of texts.
#include "platform/arraystr.h"

#include "host/base/interno.h"
#include "platform/qzarstr.h"
#include "support/check.h"

#include <string>
#include <vector>

VK_MODULO("arraystr (host)")

namespace {

bool es_alta(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool es_blanco(char16_t c)
{
    return c == u' ' || c == u'\t';
}

std::vector<std::u16string> lineas(std::u16string_view texto)
{
    std::vector<std::u16string> resultado;
    std::u16string actual;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i];
        if (c == u'\r' || c == u'\n') {
            resultado.push_back(std::move(actual));
            actual.clear();
            if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
            continue;
        }
        actual.push_back(c);
    }
    resultado.push_back(std::move(actual));
    return resultado;
}

// Breaks one paragraph into pieces of at most `limite` code units.
void parte(const std::u16string& parrafo, size_t limite, ArrCADENA_u destino)
{
    size_t inicio = 0;
    while (parrafo.size() - inicio > limite) {
        size_t corte = inicio + limite;
        size_t blanco = std::u16string::npos;
        for (size_t i = corte; i > inicio; --i)
            if (es_blanco(parrafo[i - 1])) {
                blanco = i;
                break;
            }
        if (blanco != std::u16string::npos)
            corte = blanco;
        else if (es_alta(parrafo[corte - 1]))
            corte = corte - 1 > inicio ? corte - 1 : corte + 1; // keeps a pair whole
        arr_AppendCADENA_u(destino, parrafo.substr(inicio, corte - inicio).c_str());
        inicio = corte;
    }
    arr_AppendCADENA_u(destino, parrafo.substr(inicio).c_str());
}

} // namespace

ArrCADENA_u parrafos_texto_a_array_con_saltos_de_linea_u(const WCHAR* texto, uint16_t ancho_maximo)
{
    ArrCADENA_u array = arr_CreaCADENA_u(0);
    if (texto == nullptr)
        return array;
    const size_t limite =
        ancho_maximo == VK_PARRAFOS_SIN_LIMITE || ancho_maximo == 0 ? std::u16string::npos : ancho_maximo;
    for (const std::u16string& linea : lineas(texto)) {
        if (limite == std::u16string::npos)
            arr_AppendCADENA_u(array, linea.c_str());
        else
            parte(linea, limite, array);
    }
    return array;
}

WCHAR* arraystr_union_de_textos_u_separados_por_salto_de_linea(ArrCADENA_u textos)
{
    REQUIRE_OR(textos != nullptr, nullptr);
    std::u16string union_;
    const uint32_t n = arr_NumElemsCADENA_u(textos);
    for (uint32_t i = 0; i < n; ++i) {
        if (i > 0)
            union_.push_back(u'\n');
        if (const WCHAR* t = arr_GetCADENA_u(textos, i))
            union_ += t;
    }
    return vk_host::copia_wide(union_);
}

ArrCADENA_u arraystr_lista_subcadenas_u(const WCHAR* texto, const WCHAR* separador)
{
    ArrCADENA_u array = arr_CreaCADENA_u(0);
    if (texto == nullptr || texto[0] == 0)
        return array;
    const std::u16string_view t(texto);
    const std::u16string_view sep = separador != nullptr ? std::u16string_view(separador) : std::u16string_view();
    if (sep.empty()) {
        arr_AppendCADENA_u(array, texto);
        return array;
    }
    size_t inicio = 0;
    for (;;) {
        const size_t fin = t.find(sep, inicio);
        const std::u16string pieza(t.substr(inicio, fin == std::u16string_view::npos ? fin : fin - inicio));
        arr_AppendCADENA_u(array, pieza.c_str());
        if (fin == std::u16string_view::npos)
            break;
        inicio = fin + sep.size();
    }
    return array;
}

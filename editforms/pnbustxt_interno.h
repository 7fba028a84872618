// The search record, shared by the files of the text search.
#pragma once

#include "support/memory.h"
#include "support/text.h"

#include "vormika/pnbustxt.h"

#include "platform/serixa.h"
#include "platform/velkit/lista.h"

#include <string>
#include <string_view>
#include <vector>

/// The row type tag the list is handed, and the tag of the columns.
inline constexpr const char* pnbustxt_tipo_fila = "pnbustext_datos_texto_t";
inline constexpr const char* pnbustxt_tipo_columna = "struct pnbustext_datos_texto_t";

struct pnbustxt_t
{
    pnbustxt_t() = default;
    pnbustxt_t(const pnbustxt_t&) = delete;
    pnbustxt_t& operator=(const pnbustxt_t&) = delete;
    ~pnbustxt_t();

    /// The filter edit is bound to it and writes it in place.
    WCHAR* texto_filtro = nullptr;
    uint32_t indice_inicial = VK_NINGUNO;
    /// Every text, in append order; owned.
    std::vector<pnbustext_datos_texto_t*> datos_textos;
    uint32_t ancho_minimo_edit_texto = 50;
    bool hay_iconos = false;
    bool hay_descripcion = false;
    bool hay_adicional = false;
    vk::OwnedWide titulo_codigo;
    vk::OwnedWide titulo_descripcion;
    vk::OwnedWide titulo_num_instancias;
    vk::OwnedWide titulo_adicional;
    Imagen_t* icono_directorio = nullptr;
    Imagen_t* icono_vacio = nullptr;
    Imagen_t* icono_no_seleccionable = nullptr;
    /// The open folder levels; null until the first is opened.
    vk::OwnedTexts ruta_directorios;
    /// The filter text of the last filtering; null until the first.
    vk::OwnedWide ultimo_texto_filtrado;
    /// The rows the list shows: pointers into `datos_textos`. The list
    /// releases each array it is handed when the next one replaces it; the
    /// last one is released here.
    ArrPuntero datos_textos_filtrados = nullptr;
    /// The list's selected row, a position in `datos_textos_filtrados`.
    uint32_t ind_fila_seleccionada = 0;
    EditText_t* edit_texto = nullptr;
    Lista_t* lista = nullptr;
    Columna_t* columna_organizar = nullptr;
    qzbool filtrar_al_escribir = CIERTO;
    /// Whether the first filling filters by the starting text.
    bool filtrar_inicial = false;
    /// The positions in `datos_textos` of every text in the order the list
    /// showed them when it last showed them all, sorted by
    /// `columna_organizar`; and each text folded as the filter reads it,
    /// one after the other in that order, the k-th ending at
    /// `fin_plegado[k]`. Empty until the list has shown every text.
    std::vector<uint32_t> orden_completo;
    std::u16string plegados;
    std::vector<size_t> fin_plegado;
};

VK_TYPE_TAG(pnbustxt_t);

namespace vk::edit {

/// The text of a row as the filter sees it: code, description and additional
/// text in lower case and without accents, appended to `destino` (which is
/// reused so that filtering a long list allocates nothing per row).
void texto_normalizado(const pnbustext_datos_texto_t* datos, std::u16string& destino);
/// The words of a filter as views into `palabras`, which must outlive them;
/// a word that is not set is a view with no data, contained in no text.
std::vector<std::u16string_view> vistas_palabras(ArrCADENA_u palabras);
/// Whether a normalised text holds the words (every one with `todas`).
bool cumple_palabras(const std::vector<std::u16string_view>& palabras, std::u16string_view normalizado, bool todas);

} // namespace vk::edit

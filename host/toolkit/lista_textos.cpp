// A list of the texts of an array: one editable column over records that
// each hold one text, written back into the caller's array.
#include "host/toolkit/lista_qt.h"

#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "support/check.h"

// Wraps each text of the caller's array in a small record, so that the general list can edit it as
// a row with one column. The records hold copies of the texts and belong to the component, while
// changes travel back by rewriting the caller's array from the rows.
VK_MODULO("velkit lista textos")

namespace {

constexpr const char* tipo_fila = "WCHAR*";

struct FilaTexto
{
    WCHAR* texto;
};

// The text is a heap copy rather than the literal itself, so destruye_fila can release it like the
// text of any other row.
void* crea_fila()
{
    auto* f = static_cast<FilaTexto*>(qzarspy_nousar_malloc(sizeof(FilaTexto)));
    f->texto = widestr_nousar_copia(u"", vk_modulo, __LINE__);
    return f;
}

// Copies the text as well as the record; a shared pointer would be released twice when both rows
// are destroyed.
void* copia_fila(const void* origen)
{
    auto* f = static_cast<FilaTexto*>(qzarspy_nousar_malloc(sizeof(FilaTexto)));
    f->texto = widestr_nousar_copia(static_cast<const FilaTexto*>(origen)->texto, vk_modulo, __LINE__);
    return f;
}

void destruye_fila(void** fila)
{
    if (fila == nullptr || *fila == nullptr)
        return;
    // The text goes first, because its pointer is lost once the record is freed.
    widestr_nousar_destruye(&static_cast<FilaTexto*>(*fila)->texto, vk_modulo, __LINE__);
    qzarspy_nousar_free_pp(fila, sizeof(FilaTexto));
}

// The rows live in an array of the list's own, destroyed with it.
void destruye_filas(void** filas)
{
    arr_DestruyeEstructurasConTipo(reinterpret_cast<ArrPuntero*>(filas), destruye_fila);
}

void escribe_textos(Lista_t* lista, ArrCADENA_u textos)
{
    const uint32_t n = lista->num_filas();
    for (uint32_t i = 0; i < n; ++i) {
        const WCHAR* t = static_cast<FilaTexto*>(lista->fila(i))->texto;
        // The size is read again on each pass since appending makes the array grow. With three old
        // texts and five rows, 0 to 2 are replaced and 3 and 4 appended; with two rows, the final
        // reduction drops the third text.
        if (i < arr_NumElemsCADENA_u(textos))
            arr_SetCADENA_u(textos, i, t != nullptr ? t : u"");
        else
            arr_AppendCADENA_u(textos, t != nullptr ? t : u"");
    }
    arr_ReduceTamanyoCADENA_u(textos, n);
}

} // namespace

Componente_t* lista_nousar_creaArrCadenau(const char* nombre, const WCHAR* titulo, ArrCADENA_u textos,
                                          uint32_t tipo_seleccion, qzbool ordenable, uint32_t ancho, uint32_t alto,
                                          qzbool editable, qzbool en_sitio, Lista_t** lista, qzbool con_copypaste)
{
    REQUIRE_NOT_NULL_OR(textos, nullptr);
    ArrPuntero filas = arr_CreaPunteroConTipo(0, tipo_fila);
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(textos); ++i) {
        auto* f = static_cast<FilaTexto*>(crea_fila());
        // crea_fila has already given the row a text, which would leak if it were simply
        // overwritten.
        widestr_nousar_destruye(&f->texto, vk_modulo, __LINE__);
        f->texto = widestr_nousar_copia(arr_GetCADENA_u(textos, i), vk_modulo, __LINE__);
        arr_AppendPunteroConTipo(filas, f);
    }
    Lista_t* l = nullptr;
    // The list works directly on the private rows whatever en_sitio says; that parameter only
    // decides below when the caller's array is rewritten.
    Componente_t* comp = lista_nousar_crea(nombre, filas, &crea_fila, 0, tipo_fila, ancho, alto, tipo_seleccion,
                                           &copia_fila, &destruye_fila, nullptr, CIERTO, nullptr, &l, con_copypaste);
    // Ties the rows to the component, which needs them for as long as it shows the list.
    comp_destruyeDato(comp, "ArrPuntero(WCHAR*)", filas, &destruye_filas);
    lista_setOrdenable(l, ordenable);
    Columna_t* c = lista_nousar_columnaCreaU(titulo, tipo_fila, offsetof(FilaTexto, texto), nullptr, vk_campo::texto_u,
                                             editable, CIERTO);
    lista_columnaAnade(l, c);
    // The caller's array is rewritten on accept, and at once when in place.
    l->al_escribir = [l, textos] { escribe_textos(l, textos); };
    // Without en_sitio the caller's array stays untouched until al_escribir runs. Both callbacks
    // keep using textos after this function returns, so the array must outlive them.
    if (en_sitio == CIERTO)
        l->tras_cambio = [l, textos] { escribe_textos(l, textos); };
    if (lista != nullptr)
        *lista = l;
    return comp;
}

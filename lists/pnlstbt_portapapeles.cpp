// Rows of a list with toolbar to and from the clipboard as text: one line per
// row, the row's fields separated by one TAB, with no quoting. The five
// clipboard buttons and the ready-made functions of lists of one text.
#include "lists/pnlstbt_interno.h"

#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/icon.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/fundalw.h"
#include "platform/glifora2.h"
#include "platform/qzarmem.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <cstring>
#include <string>

using namespace vk::pnlstbt;

VK_MODULO("pnlstbt (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnlstbt_copiar_linea_actual, "pnlstbt.msg", 331, 138678,
           {.es = u"Copia al portapapeles el elemento seleccionado de la lista",
            .en = u"Copies the selected element from the list to the clipboard"})
VK_MESSAGE(msg_pnlstbt_copiar_todo, "pnlstbt.msg", 377, 138679,
           {.es = u"Copia al portapapeles todos los elementos de la lista",
            .en = u"Copies all the elements from the list to the clipboard"})
VK_MESSAGE(msg_pnlstbt_pegar_a_continuacion, "pnlstbt.msg", 423, 138680,
           {.es = u"Pegar el contenido del portapapeles", .en = u"Paste clipboard content"})
VK_MESSAGE(msg_pnlstbt_pegar_al_final, "pnlstbt.msg", 470, 138681,
           {.es = u"Pegar el contenido del portapapeles al final", .en = u"Paste clipboard content at the end"})
VK_MESSAGE(msg_pnlstbt_sin_seleccion, "pnlstbt.msg", 517, 138682,
           {.es = u"No se ha seleccionado ningún elemento de la lista",
            .en = u"No elements from the list have been selected"})
VK_MESSAGE(msg_pnlstbt_lista_vacia, "pnlstbt.msg", 563, 138683,
           {.es = u"La lista está vacía", .en = u"The list is empty"})
VK_MESSAGE(msg_pnlstbt_actualizar_a_continuacion, "pnlstbt.msg", 609, 138684,
           {.es = u"Actualizar con el contenido del portapapeles", .en = u"Update with the clipboard contents"})

} // namespace

VK_ICON(pnlstbt_icono_recurso_copiarppall, datos_pnlstbt_icono_recurso_copiarppall, copiarppall)
VK_ICON(pnlstbt_icono_recurso_pegarppfin, datos_pnlstbt_icono_recurso_pegarppfin, pegarppfin)

namespace {

using vk::OwnedWide;

constexpr WCHAR tabulador = u'\t';

/// The fields of line `i`, split from a copy of it.
ArrCADENA_u campos_de_linea(ArrCADENA_u lineas, uint32_t i)
{
    WCHAR* linea = vk::copy_or_null(arr_GetCADENA_u(lineas, i));
    return separa_campos_por_tabulador(&linea);
}

/// The line of one row: its fields joined.
OwnedWide linea_de_fila(pnlstbt_datos_t* d, void* fila)
{
    const vk::OwnedTexts campos{d->fncptr_copiar_al_portapapeles(fila)};
    return OwnedWide{une_campos_con_tabulador(campos.get())};
}

void pnlstbt_copia_linea_actual_al_portapapeles(Evento_t* evento, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    REQUIRE_NOT_NULL(datosLista->fncptr_copiar_al_portapapeles);
    const uint32_t indice = lista_getIndiceSeleccionado(datosLista->lista);
    if (indice == VK_NINGUNO) {
        dlgavis_informacion_u(dialogo_getDialogoAccion(evento), nousar_msglocal_original_u(msg_pnlstbt_sin_seleccion));
        return;
    }
    void* fila = lista_filaObtener2(datosLista->lista, indice, datosLista->tipo_fila);
    const OwnedWide linea = linea_de_fila(datosLista, fila);
    portapapeles_set_texto_unicode(linea);
}

void pnlstbt_copia_todo_al_portapapeles(Evento_t* evento, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    REQUIRE_NOT_NULL(datosLista->fncptr_copiar_al_portapapeles);
    const uint32_t num_filas = lista_getNumFilas(datosLista->lista);
    if (num_filas == 0) {
        dlgavis_informacion_u(dialogo_getDialogoAccion(evento), nousar_msglocal_original_u(msg_pnlstbt_lista_vacia));
        return;
    }
    const vk::OwnedTexts lineas{arr_CreaCADENA_u(0)};
    for (uint32_t i = 0; i < num_filas; ++i) {
        void* fila = lista_filaObtener2(datosLista->lista, i, datosLista->tipo_fila);
        const OwnedWide linea = linea_de_fila(datosLista, fila);
        arr_AppendCADENA_u(lineas.get(), linea);
    }
    portapapeles_set_texto_multilinea_unicode(lineas.get());
}

void pnlstbt_pega_desde_portapapeles(Lista_t* lista, const char* tipo_fila, uint32_t posicion,
                                     pnlstbt_func_pegar_desde_portapapeles_t fncptr_pegar_desde_portapapeles)
{
    if (portapapeles_contiene_texto() != CIERTO)
        return;
    REQUIRE_NOT_NULL(fncptr_pegar_desde_portapapeles);
    const vk::OwnedTexts lineas{portapapeles_lineas_texto_unicode()};
    const uint32_t num_lineas_pp = arr_NumElemsCADENA_u(lineas);
    REQUIRE(num_lineas_pp > 0);
    for (uint32_t i = 0; i < num_lineas_pp; ++i) {
        const vk::OwnedTexts campos{campos_de_linea(lineas.get(), i)};
        void* fila = fncptr_pegar_desde_portapapeles(campos.get());
        lista_nousar_filaInsertarDato(lista, fila, tipo_fila, posicion + i);
    }
}

void pega_a_continuacion(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    const uint32_t indice = lista_getIndiceSeleccionado(datosLista->lista);
    pnlstbt_pega_desde_portapapeles(datosLista->lista, datosLista->tipo_fila, indice == VK_NINGUNO ? 0 : indice + 1,
                                    datosLista->fncptr_pegar_desde_portapapeles);
}

void pega_al_final(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    pnlstbt_pega_desde_portapapeles(datosLista->lista, datosLista->tipo_fila, lista_getNumFilas(datosLista->lista),
                                    datosLista->fncptr_pegar_desde_portapapeles);
}

void pnlstbt_actualiza_desde_portapapeles(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    Lista_t* lista = datosLista->lista;
    const uint32_t seleccionado = lista_getIndiceSeleccionado(lista);
    const uint32_t primera = seleccionado == VK_NINGUNO ? 0 : seleccionado;
    if (portapapeles_contiene_texto() != CIERTO)
        return;
    REQUIRE_NOT_NULL(datosLista->fncptr_actualizar_desde_portapapeles);
    const uint32_t num_filas = lista_getNumFilas(lista);
    const vk::OwnedTexts lineas{portapapeles_lineas_texto_unicode()};
    const uint32_t num_lineas_pp = arr_NumElemsCADENA_u(lineas);
    REQUIRE(num_lineas_pp > 0);
    for (uint32_t i = 0; i < num_lineas_pp && static_cast<uint64_t>(primera) + i < num_filas; ++i) {
        const vk::OwnedTexts campos{campos_de_linea(lineas.get(), i)};
        void* fila = lista_filaObtener2(lista, primera + i, datosLista->tipo_fila);
        datosLista->fncptr_actualizar_desde_portapapeles(campos.get(), fila);
        lista_filaActualizar(lista, primera + i);
    }
    // The rows changed in place: the dialog learns that its data changed.
    velkit_procesa_cambio_datos(lista_getComp(lista));
}

template <auto H>
Componente_t* boton(const char* nombre, Imagen_t* imagen, vk_func_mensaje_t tooltip, pnlstbt_datos_t* d)
{
    return tbboton_creaEx_u(nombre, imagen, u"", nousar_msglocal_original_u(tooltip), vk::action_receiver<H>(d), 0);
}

Imagen_t* icono(vk_func_icono_t builder, const char* nombre)
{
    return imagen_nousar_carga_recurso(builder, 0, vk_modulo, nombre);
}

/// The row's text pointer: the list hands out the address of the row's
/// record, which holds one text pointer.
template <class T>
T** texto_de_fila(void* fila)
{
    return static_cast<T**>(fila);
}

/// A new row record holding one text.
template <class T>
void* fila_con_texto(T* texto)
{
    auto** fila = static_cast<T**>(qzarspy_nousar_malloc(sizeof(T*)));
    *fila = texto;
    return fila;
}

char* primer_campo_ansi(ArrCADENA_u campos)
{
    if (arr_NumElemsCADENA_u(campos) == 0)
        return cad_copia_cadena("");
    return glifora2_UNICODE_a_ANSI(arr_GetCADENA_u(campos, 0));
}

WCHAR* primer_campo(ArrCADENA_u campos)
{
    return vk::copy_or_null(arr_NumElemsCADENA_u(campos) == 0 ? u"" : arr_GetCADENA_u(campos, 0));
}

} // namespace

void vk::pnlstbt::anade_botones_portapapeles(pnlstbt_datos_t* d, Componente_t* toolbar, uint32_t& num_botones)
{
    REQUIRE_NOT_NULL(d);
    if (num_botones != 0)
        toolbar_anadeSeparador(toolbar);
    auto anade = [&](Componente_t* b) {
        toolbar_anadeBoton(toolbar, b);
        ++num_botones;
        return b;
    };
    d->boton_copiar_linea_actual = anade(boton<pnlstbt_copia_linea_actual_al_portapapeles>(
        "copiar_linea_actual", icono(icono_recurso_copiarppact, "copiarppact"), msg_pnlstbt_copiar_linea_actual, d));
    d->boton_copiar_todo = anade(boton<pnlstbt_copia_todo_al_portapapeles>(
        "copiar_todo", icono(pnlstbt_icono_recurso_copiarppall, "copiarppall"), msg_pnlstbt_copiar_todo, d));
    if (d->fncptr_pegar_desde_portapapeles != nullptr) {
        d->boton_pegar_a_continuacion =
            anade(boton<pega_a_continuacion>("pegar_a_continuacion", icono(icono_recurso_pegarppact, "pegarppact"),
                                             msg_pnlstbt_pegar_a_continuacion, d));
        d->boton_pegar_al_final = anade(boton<pega_al_final>(
            "pegar_al_final", icono(pnlstbt_icono_recurso_pegarppfin, "pegarppfin"), msg_pnlstbt_pegar_al_final, d));
    }
    if (d->fncptr_actualizar_desde_portapapeles != nullptr)
        d->boton_actualizar_a_continuacion = anade(boton<pnlstbt_actualiza_desde_portapapeles>(
            "actualizar_a_continuacion", icono(icono_recurso_pegarppact, "pegarppact"),
            msg_pnlstbt_actualizar_a_continuacion, d));
}

ArrCADENA_u vk::pnlstbt::separa_campos_por_tabulador(WCHAR** linea_pp)
{
    REQUIRE_NOT_NULL_OR(linea_pp, nullptr);
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    const WCHAR* linea = *linea_pp != nullptr ? *linea_pp : u"";
    std::u16string campo;
    for (const WCHAR* c = linea;; ++c) {
        if (*c == tabulador || *c == 0) {
            arr_AppendCADENA_u(campos, campo.c_str());
            campo.clear();
            if (*c == 0)
                break;
        } else {
            campo.push_back(*c);
        }
    }
    widestr_nousar_destruye(linea_pp, vk_modulo, __LINE__);
    return campos;
}

WCHAR* vk::pnlstbt::une_campos_con_tabulador(ArrCADENA_u campos)
{
    std::u16string linea;
    const uint32_t n = arr_NumElemsCADENA_u(campos);
    for (uint32_t i = 0; i < n; ++i) {
        if (i > 0)
            linea.push_back(tabulador);
        if (const WCHAR* campo = arr_GetCADENA_u(campos, i))
            linea += campo;
    }
    return vk::copy_or_null(linea.c_str());
}

ArrCADENA_u vk::pnlstbt::copia_cadena(void* fila)
{
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    const vk::Wide texto(*texto_de_fila<char>(fila));
    arr_AppendCADENA_u(campos, texto.get() != nullptr ? texto.get() : u"");
    return campos;
}

void* vk::pnlstbt::pega_cadena(ArrCADENA_u campos)
{
    return fila_con_texto(primer_campo_ansi(campos));
}

void vk::pnlstbt::actualiza_cadena(ArrCADENA_u campos, void* fila)
{
    char** cadena = texto_de_fila<char>(fila);
    REQUIRE_NOT_NULL(cadena);
    qzarstr_destruye(cadena);
    *cadena = primer_campo_ansi(campos);
}

ArrCADENA_u vk::pnlstbt::copia_cadena_u(void* fila)
{
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    const WCHAR* texto = *texto_de_fila<WCHAR>(fila);
    arr_AppendCADENA_u(campos, texto != nullptr ? texto : u"");
    return campos;
}

void* vk::pnlstbt::pega_cadena_u(ArrCADENA_u campos)
{
    return fila_con_texto(primer_campo(campos));
}

void vk::pnlstbt::actualiza_cadena_u(ArrCADENA_u campos, void* fila)
{
    WCHAR** cadena = texto_de_fila<WCHAR>(fila);
    REQUIRE_NOT_NULL(cadena);
    widestr_nousar_destruye(cadena, vk_modulo, __LINE__);
    *cadena = primer_campo(campos);
}

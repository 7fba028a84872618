// Common receivers of lists: a double click that accepts the dialog, and the
// check on OK of a column of references.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/rcpcomun.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

// Supplies two receivers for lists: one closes the selection dialog as accepted on a double click,
// the other decides whether a dialog may finish by checking the texts of one column. That check
// reads the column afresh at each call, warns about the first problem it meets and answers FALSO,
// or answers CIERTO when the requested tests pass.
VK_MODULO("rcpcomun (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_rcpcomun_referencias_en_blanco, "rcpcomun.msg", 4, 85138,
           {.es = u"No puede haber referencias en blanco.", .en = u"There cannot be blank references."})
VK_MESSAGE(msg_rcpcomun_referencia_repetida, "rcpcomun.msg", 42, 65029,
           {.es = u"La referencia '%s' está repetida.", .en = u"The reference '%s' is repeated."})

void receptor_doble_click_acepta(Evento_t* evento)
{
    dlgokcan_finalizar(dialogo_getDialogoSeleccion(evento), vk_respuesta_aceptar);
}

qzbool se_puede_finalizar_lista_referencias(Lista_t* lista, Columna_t* columna, qzbool no_blancos, qzbool no_repetidos)
{
    Dialogo_t* dialogo = lista_getDialogo(lista);
    // The column is located at check time, not at registration, and the array of texts is released
    // on every return path by its owner.
    const vk::OwnedAnsiTexts textos{lista_getCadenasColumna(lista, lista_busca_columna(lista, columna))};
    const uint32_t cuantos = arr_NumElemsCADENA(textos);
    if (no_blancos == CIERTO) {
        for (uint32_t i = 0; i < cuantos; ++i) {
            const char* texto = arr_GetCADENA(textos, i);
            // Blank means null or zero length; a text made of spaces passes this test.
            if (texto == nullptr || *texto == 0) {
                dlgavis_aviso_u(dialogo, nousar_msglocal_original_u(msg_rcpcomun_referencias_en_blanco));
                return FALSO;
            }
        }
    }
    if (no_repetidos == CIERTO) {
        for (uint32_t i = 0; i < cuantos; ++i) {
            const char* texto = arr_GetCADENA(textos, i);
            // Searching from i + 1 compares a text with the later ones only, so it never matches
            // itself. With "A", "B", "A", the search for index 0 starts at 1, finds index 2, and
            // the warning names "A".
            if (arr_BuscarSiguienteMayMinCADENA(textos, i + 1, texto) == VK_NINGUNO)
                continue;
            const vk::Wide referencia(texto);
            const vk::OwnedWide aviso =
                vk::formatted(nousar_msglocal_original_u(msg_rcpcomun_referencia_repetida), referencia.get());
            dlgavis_aviso_u(dialogo, aviso);
            return FALSO;
        }
    }
    return CIERTO;
}

} // namespace

void rcpcomun_setReceptorDobleClickListaAceptada(Lista_t* lista)
{
    REQUIRE_NOT_NULL(lista);
    lista_anadeReceptorDobleClick(lista, rcpitsel_creaConDato(0, &vk::adapter<receptor_doble_click_acepta>, nullptr));
}

void rcpcomun_append_receptor_se_puede_finalizar_lista_referencias(Componente_t* comp, Lista_t* lista,
                                                                   Columna_t* columna, qzbool no_blancos,
                                                                   qzbool no_repetidos)
{
    REQUIRE_NOT_NULL(comp);
    REQUIRE_NOT_NULL(lista);
    REQUIRE_NOT_NULL(columna);
    // The two flags are bound now, so later changes in the caller's variables do not alter which
    // tests run.
    vk::can_finish<se_puede_finalizar_lista_referencias>(comp, lista, columna, no_blancos, no_repetidos);
}

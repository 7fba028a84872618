// The dialog that asks for one line of text.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/edit_qt.h"

#include "platform/fundal2.h"
#include "platform/qzassert.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"
#include "support/check.h"

#include <algorithm>

// Puts a label and a one-line edit in a horizontal panel, runs it in an OK and Cancel dialog and
// hands back that dialog's result.
VK_MODULO("fundal2 (host)")

namespace {

/// The edit shows this many characters at most; longer texts scroll.
constexpr uint32_t ancho_maximo_edit = 40;

} // namespace

uint32_t di2_dialogoEditTexto_u(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* etiqueta, WCHAR** texto,
                                uint32_t max_caracteres)
{
    // With no place to keep the text, the call answers 0 and no dialog opens.
    REQUIRE_NOT_NULL_OR(texto, 0);
    Panel_t* panel = panel_creaConDisposicion("di2_texto", dispcaja_creaCajaHorizontal());
    panel_anade(panel, sttext_crea_u(etiqueta != nullptr ? etiqueta : u"", vk_justifica::izquierda));
    // The visible width and the length limit are separate: a max_caracteres of 100 gives an edit
    // 40 characters wide that accepts 100, while 10 gives 10 for both.
    EditText_t* edit =
        nousar_edittext_creaConDato_u("texto", texto, std::clamp<uint32_t>(max_caracteres, 1, ancho_maximo_edit));
    if (max_caracteres > 0)
        edit->linea()->setMaxLength(static_cast<int>(max_caracteres));
    panel_anade(panel, edit);
    return dlgokcan_lanza_u("di2_texto", padre, titulo, panel, FALSO, 0);
}

// The field for the base name of an output file in a given directory, with
// the directory and the extension shown around the edit.
#include "files/pnselfic_interno.h"
#include "files/pnselfic_recursos.h"
#include "files/rutas.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pnselfic.h"

#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

#include <string>

VK_MODULO("pnselfic (VORMIKA.DLL)")

namespace {

/// What the check needs of the caller's texts, which may not outlive the call.
struct NombreBase
{
    std::u16string directorio;
    std::u16string extension;
};

constexpr uint32_t ancho_nombre_base = 50;

} // namespace

VK_TYPE_TAG(NombreBase);

namespace {

using namespace vk::pnselfic;

/// The directory, the name and the extension as one path; the extension
/// gets its point when it has none.
std::u16string ruta_completa(const NombreBase& datos, std::u16string_view nombre)
{
    std::u16string fichero(nombre);
    if (!datos.extension.empty()) {
        if (datos.extension.front() != u'.')
            fichero.push_back(u'.');
        fichero += datos.extension;
    }
    if (datos.directorio.empty())
        return fichero;
    constexpr auto reglas = vk::rutas::locales();
    return reglas.une(reglas.sin_separador_final(datos.directorio), fichero);
}

qzbool pnselfic_se_puede_finalizar_nombre_base(Panel_t* panel, NombreBase* datos, EditText_t* edit)
{
    Dialogo_t* padre = panel_getDialogoPadre(panel);
    const WCHAR* tecleado = edittext_getTextoActualEdicion_u(edit);
    const std::u16string texto = tecleado != nullptr ? tecleado : u"";
    WCHAR* explicacion = nullptr;
    const qzbool valido = qzdir_es_path_valido_explicado_UNICODE(texto.c_str(), &explicacion);
    const vk::OwnedWide propia{explicacion};
    if (valido != CIERTO) {
        pnselfic_muestra_error_fichero(padre, msg_pnselfic_nombre_incorrecto, texto.c_str(), propia);
        return FALSO;
    }
    const std::u16string ruta = ruta_completa(*datos, texto);
    if (qzdir_existe_fichero_UNICODE(ruta.c_str()) != CIERTO)
        return CIERTO;
    const vk::OwnedWide pregunta = vk::formatted(nousar_msglocal_original_u(msg_pnselfic_sobreescribir), ruta.c_str());
    if (dlgavis_preguntar_u(padre, pregunta) != respuesta_si)
        return FALSO;
    if (qzdir_se_puede_escribir_UNICODE(ruta.c_str()) == CIERTO)
        return CIERTO;
    pnselfic_muestra_error_fichero(padre, msg_pnselfic_no_se_puede_escribir, ruta.c_str(), nullptr);
    return FALSO;
}

} // namespace

Panel_t* pnselfic_panel_nombre_base_fichero_salida(const WCHAR* directorio, qzbool mostrar_directorio,
                                                   const WCHAR* extension, qzbool mostrar_extension,
                                                   WCHAR** nombre_base)
{
    REQUIRE_NOT_NULL_OR(nombre_base, nullptr);
    auto* datos = vk::make<NombreBase>();
    datos->directorio = directorio != nullptr ? directorio : u"";
    datos->extension = extension != nullptr ? extension : u"";

    Panel_t* panel = panel_creaConDisposicion("fic_sal", dispborde_creaDisposicionEnBordes());
    vk::tie(panel_getComp(panel), datos);
    if (mostrar_directorio == CIERTO)
        panel_anadeEnBorde(panel, sttext_creaSimple_u(datos->directorio.c_str()), vk_borde::oeste);
    EditText_t* edit = nousar_edittext_creaConDato_u("fic_sal", nombre_base, ancho_nombre_base);
    panel_anadeEnBorde(panel, edittext_getComp(edit), vk_borde::centro);
    if (mostrar_extension == CIERTO)
        panel_anadeEnBorde(panel, sttext_creaSimple_u(datos->extension.c_str()), vk_borde::este);
    panel_set_margen_entre_celdas(panel, pnpaleta_tamano(vk_tamano::marco_pequeno));
    vk::can_finish<pnselfic_se_puede_finalizar_nombre_base>(panel_getComp(panel), panel, datos, edit);
    return panel;
}

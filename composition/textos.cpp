// Information texts, lists of texts, a reference beside a bound edit, and the
// row texts of forms (a font by text aspect, paragraphs, a maximum width).
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "vormika/pndimtext.h"
#include "vormika/pnpanel.h"

#include "platform/arraystr.h"
#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

#include <array>

using namespace vk::pnpanel;

VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr uint16_t margen_informacion = 4;
constexpr uint16_t sin_ancho_16 = VK_SIN_LIMITE_16;

bool ancho_16_fijo(uint16_t ancho)
{
    return ancho != 0 && ancho != sin_ancho_16;
}

void pnpanel_anade_texto_informacion(Componente_t* texto, uint32_t ancho_maximo, qzbool margen_superior, Panel_t* panel)
{
    if (ancho_maximo != 0 && ancho_maximo != VK_NINGUNO)
        sttext_establaceAnchoMaximo(sttext_getStText(texto), ancho_maximo);
    Panel_t* envoltorio = pnpanel_encapsula_pegado(texto);
    panel_alinearPegado(envoltorio, vk_alinea::izquierda);
    if (margen_superior == CIERTO)
        panel_setMargenVertical(envoltorio, margen_informacion, 0);
    panel_anadePanel(panel, envoltorio);
}

vk::OwnedTexts a_wide(ArrCADENA textos)
{
    if (textos == nullptr)
        return vk::OwnedTexts{};
    ArrCADENA_u copia = arr_CreaCADENA_u(0);
    for (uint32_t i = 0; i < arr_NumElemsCADENA(textos); ++i)
        arr_AppendCADENA_u(copia, vk::Wide{arr_GetCADENA(textos, i)});
    return vk::OwnedTexts{copia};
}

Panel_t* pnpanel_crea_lista_textos(ArrCADENA_u textos, uint32_t ancho_maximo, qzbool negrita)
{
    REQUIRE_NOT_NULL_OR(textos, nullptr);
    if (ancho_maximo != VK_NINGUNO) {
        vk::OwnedWide unidos{arraystr_union_de_textos_u_separados_por_salto_de_linea(textos)};
        return pndimtext_crea_simple(unidos, negrita == CIERTO ? vk_letra::negrita : vk_letra::normal,
                                     vk_justifica::izquierda, VK_NINGUNO, ancho_maximo);
    }
    Panel_t* caja = panel_creaConDisposicion("lista", dispcaja_creaCajaVertical());
    const uint32_t n = arr_NumElemsCADENA_u(textos);
    for (uint32_t i = 0; i < n; ++i) {
        const WCHAR* t = arr_GetCADENA_u(textos, i);
        Componente_t* texto = negrita == CIERTO ? sttext_creaNegrita_u(t) : sttext_creaSimple_u(t);
        comp_setBorde(texto, FALSO);
        comp_setTipoBorde(texto, vk_tipo_borde::ninguno);
        panel_anade(caja, texto);
    }
    panel_alinearPegado(caja, n < 2 ? vk_alinea::centro_vertical : vk_alinea::arriba);
    panel_alinear(caja, vk_alinea::izquierda);
    return caja;
}

Panel_t* pnpanel_crea_referencia_con_edit(Componente_t* etiqueta, Componente_t* edit, Componente_t** edit_creado)
{
    Panel_t* panel = panel_creaConDisposicion("Referencia_con_edittext", dispcaja_creaGrid(1, 2));
    panel_anadeEnGrid(panel, 0, 0, etiqueta);
    panel_anadeEnGrid(panel, 0, 1, edit);
    panel_setColumnaDeTamanoFijo(panel, 0);
    panel_setSeparacionColumna(panel, 0, 0, 1);
    panel_setSeparacionColumna(panel, 1, 1, 0);
    if (edit_creado != nullptr)
        *edit_creado = edit;
    return panel;
}

// The font codes of a text aspect, plain and bold.
struct LetraAspecto
{
    uint32_t normal;
    uint32_t negrita;
};
constexpr std::array<LetraAspecto, 6> letras_aspecto = {{
    {vk_letra::normal, vk_letra::negrita},
    {vk_letra::normal, vk_letra::negrita},
    {vk_letra::normal, vk_letra::negrita},
    {vk_letra::encabezado, vk_letra::encabezado_negrita},
    {vk_letra::normal, vk_letra::negrita},
    {vk_letra::nota, vk_letra::nota},
}};

} // namespace

void pnpanel_append_texto_informacion_a_panel(Panel_t* panel, const char* texto, uint32_t ancho_maximo,
                                              qzbool margen_superior)
{
    REQUIRE_NOT_NULL(panel);
    pnpanel_anade_texto_informacion(sttext_creaSimple(texto), ancho_maximo, margen_superior, panel);
}

void pnpanel_append_texto_informacion_a_panel_u(Panel_t* panel, const WCHAR* texto, uint32_t ancho_maximo,
                                                qzbool margen_superior)
{
    REQUIRE_NOT_NULL(panel);
    pnpanel_anade_texto_informacion(sttext_creaSimple_u(texto), ancho_maximo, margen_superior, panel);
}

void pnpanel_append_texto_informacion_negrita_a_panel(Panel_t* panel, const char* texto, uint32_t ancho_maximo,
                                                      qzbool margen_superior)
{
    REQUIRE_NOT_NULL(panel);
    pnpanel_anade_texto_informacion(sttext_creaNegrita(texto), ancho_maximo, margen_superior, panel);
}

void pnpanel_append_texto_informacion_negrita_a_panel_u(Panel_t* panel, const WCHAR* texto, uint32_t ancho_maximo,
                                                        qzbool margen_superior)
{
    REQUIRE_NOT_NULL(panel);
    pnpanel_anade_texto_informacion(sttext_creaNegrita_u(texto), ancho_maximo, margen_superior, panel);
}

Panel_t* pnpanel_lista_textos(ArrCADENA textos)
{
    const vk::OwnedTexts copia = a_wide(textos);
    return pnpanel_lista_textos_u(copia.get());
}

Panel_t* pnpanel_lista_textos_u(ArrCADENA_u textos)
{
    return pnpanel_crea_lista_textos(textos, VK_NINGUNO, FALSO);
}

Panel_t* pnpanel_lista_textos_u_en_negrita(ArrCADENA_u textos)
{
    return pnpanel_crea_lista_textos(textos, VK_NINGUNO, CIERTO);
}

Panel_t* pnpanel_lista_textos_con_ancho_maximo(ArrCADENA textos, uint32_t ancho)
{
    const vk::OwnedTexts copia = a_wide(textos);
    return pnpanel_crea_lista_textos(copia.get(), ancho, FALSO);
}

Panel_t* pnpanel_lista_textos_con_ancho_maximo_u(ArrCADENA_u textos, uint32_t ancho)
{
    return pnpanel_crea_lista_textos(textos, ancho, FALSO);
}

Panel_t* pnpanel_referencia_con_edittext(const char* referencia, char** texto, uint32_t ancho,
                                         Componente_t** edit_creado)
{
    Componente_t* edit = edittext_getComp(nousar_edittext_creaConDato("id_texto", texto, ancho));
    return pnpanel_crea_referencia_con_edit(sttext_crea(referencia, vk_justifica::izquierda), edit, edit_creado);
}

Panel_t* pnpanel_referencia_u_con_edittext(const WCHAR* referencia, char** texto, uint32_t ancho,
                                           Componente_t** edit_creado)
{
    Componente_t* edit = edittext_getComp(nousar_edittext_creaConDato("id_texto", texto, ancho));
    return pnpanel_crea_referencia_con_edit(sttext_crea_u(referencia, vk_justifica::izquierda), edit, edit_creado);
}

Panel_t* pnpanel_referencia_u_con_edittext_u(const WCHAR* referencia, WCHAR** texto, uint32_t ancho,
                                             Componente_t** edit_creado)
{
    Componente_t* edit = edittext_getComp(nousar_edittext_creaConDato_u("id_texto", texto, ancho));
    return pnpanel_crea_referencia_con_edit(sttext_crea_u(referencia, vk_justifica::izquierda), edit, edit_creado);
}

Componente_t* vk::pnpanel::pnpanel_crea_texto_con_aspecto(const WCHAR* texto, uint16_t ancho, qzbool negrita,
                                                          uint32_t justificacion, AspectoTexto aspecto)
{
    Componente_t* comp =
        ancho_16_fijo(ancho) ? sttext_creaEx_u(texto, justificacion, ancho) : sttext_crea_u(texto, justificacion);
    REQUIRE_OR(aspecto < letras_aspecto.size(), comp);
    const LetraAspecto& l = letras_aspecto[aspecto];
    sttext_setTipoLetra(sttext_getStText(comp), negrita == CIERTO ? l.negrita : l.normal);
    return comp;
}

Componente_t* vk::pnpanel::pnpanel_crea_texto_parrafos(const WCHAR* texto, qzbool negrita, uint32_t justificacion,
                                                       AspectoTexto aspecto, uint16_t ancho, uint16_t ancho_maximo)
{
    if (!tiene_salto(texto)) {
        Componente_t* comp = pnpanel_crea_texto_con_aspecto(texto, ancho, negrita, justificacion, aspecto);
        pnpanel_ajusta_ancho_texto(comp, ancho_maximo);
        return comp;
    }
    const vk::OwnedTexts parrafos{parrafos_texto_a_array_con_saltos_de_linea_u(texto, ancho_maximo)};
    Panel_t* panel = panel_crea("textos");
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(parrafos); ++i)
        panel_anade(panel, pnpanel_crea_texto_con_aspecto(arr_GetCADENA_u(parrafos, i), ancho, negrita, justificacion,
                                                          aspecto));
    panel_alinear(panel, vk_alinea::expandido_horizontal);
    panel_alinear_ex(panel, vk_alinea::centro_vertical, CIERTO, 0, 0);
    return panel_getComp(panel);
}

bool vk::pnpanel::tiene_salto(const WCHAR* texto)
{
    for (const WCHAR* c = texto; c != nullptr && *c != 0; ++c)
        if (*c == u'\n' || *c == u'\r')
            return true;
    return false;
}

qzbool vk::pnpanel::pnpanel_texto_supera_ancho(const WCHAR* texto, uint16_t ancho)
{
    return ancho_16_fijo(ancho) && widestr_longitud(texto) > ancho ? CIERTO : FALSO;
}

void vk::pnpanel::pnpanel_ajusta_ancho_texto(Componente_t* texto, uint16_t ancho)
{
    REQUIRE_NOT_NULL(texto);
    if (pnpanel_texto_supera_ancho(comp_getTexto_u(texto), ancho) == CIERTO)
        sttext_establaceAnchoMaximo(sttext_getStText(texto), ancho);
}

// The README's example as a program: one form of three fields in a dialog.
// It prints the variables when the dialog is accepted.
#include "platform/velkit.h"
#include "vormika/pnpanel.h"

#include "host/start.h"

#include <cstdio>

int main(int argc, char** argv)
{
    vk_host_arranca(&argc, argv, false);
    if (!vk_host_hay_pantalla()) {
        std::fprintf(stderr, "building: no display\n");
        return 1;
    }

    constexpr uint32_t norte = 0, sur = 1;
    uint32_t plantas = 4, viviendas = 12, orientacion = norte;

    // Each description makes its bound edit at once.
    i_edit_t* e1 = pnpanel_ed_ulong_u("plantas", u"Storeys", &plantas, 1, 40, nullptr);
    i_edit_t* e2 = pnpanel_ed_ulong_u("viviendas", u"Dwellings", &viviendas, 1, 500, nullptr);
    // A value no edit holds: a box that a check edits and that writes the
    // caller's variable on OK.
    pnpanel_datos_panel_qzbool_de_2Enum_t* caja =
        pnpanel_nousar_crea_datos_panel_qzbool_de_2Enum(&orientacion, sur, norte);
    i_edit_t* e3 = pnpanel_ed_check_u("sur", u"Main front facing south", &caja->valor, nullptr);

    // The form owns the descriptions; the titled panel owns the form.
    Panel_t* panel = pnpanel_crea_en_vertical_edits_3("edificio", e1, e2, e3);
    pnpanel_pon_titulo_a_panel_u(u"Building", &panel);
    pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_2Enum(panel_getComp(panel), caja);

    // The dialog owns the panel from here on. A text that is no number or a
    // number out of range keeps it open with a message. On OK the three
    // variables are written; on Cancel none is.
    int resultado = 1;
    if (dlgokcan_lanza_u("edificio", nullptr, u"Building", panel, FALSO, 0) == 1) {
        std::printf("%u storeys, %u dwellings, facing %s\n", plantas, viviendas,
                    orientacion == sur ? "south" : "north");
        resultado = 0;
    }
    vk_host_termina();
    return resultado;
}

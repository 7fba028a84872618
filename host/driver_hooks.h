// What the test driver asks of the toolkit: the widgets behind components and
// dialogs, and a hook that runs whenever a dialog starts. Not for the library.
#pragma once

#include "platform/vk_types.h"

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

/// Called inside a dialog's event loop, right after it starts.
using vk_gancho_dialogo_t = void (*)(Dialogo_t* dialogo);
void vk_host_set_gancho_dialogo(vk_gancho_dialogo_t gancho);

QDialog* vk_host_ventana(Dialogo_t* dialogo);
bool vk_host_es_mensaje(Dialogo_t* dialogo);
QString vk_host_texto_mensaje(Dialogo_t* dialogo);
/// OK (or Yes) and Cancel (or No); null where the dialog has none.
QPushButton* vk_host_boton_ok(Dialogo_t* dialogo);
QPushButton* vk_host_boton_cancelar(Dialogo_t* dialogo);
QWidget* vk_host_widget(Componente_t* comp);
Componente_t* vk_host_comp_de_widget(QWidget* widget);

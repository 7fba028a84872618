// What the test driver asks of the toolkit: the widgets behind components and
// dialogs, and a hook that runs whenever a dialog starts. Not for the library.
#pragma once

#include "platform/vk_types.h"

#include <QString>
#include <QStringList>

#include <vector>

class QDialog;
class QMenu;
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

/// Answers the system's file dialog in place of a person: given the folder
/// and name it opens with, the title and the filters' patterns (one text per
/// filter), it gives the chosen path, or an empty text to cancel. Null puts
/// the real dialog back.
using vk_respuesta_fichero_t = QString (*)(const QString& directorio, const QString& nombre, const QString& titulo,
                                           const QStringList& patrones);
void vk_host_set_respuesta_dialogo_fichero(vk_respuesta_fichero_t respuesta);
/// Answers the system's colour dialog in place of a person: given the colour
/// it opens on, true with the chosen colour in `*elegido`, false to cancel.
/// Null puts the real dialog back.
using vk_respuesta_color_t = bool (*)(uint32_t inicial, uint32_t* elegido);
void vk_host_set_respuesta_dialogo_color(vk_respuesta_color_t respuesta);
/// Drops the files onto the component as a drag from the desktop would.
void vk_host_suelta_ficheros(Componente_t* comp, const QStringList& paths);

/// Starts the desktop's opener in place of the machine: given the program
/// and its arguments, it answers whether it started. Null starts the real
/// program again.
using vk_abridor_t = bool (*)(const QString& programa, const QStringList& argumentos);
void vk_host_set_abridor(vk_abridor_t abridor);

/// The modeless windows that exist now, in order of creation.
std::vector<Dialogo_t*> vk_host_ventanas_modeless();

/// Called inside a pop-up menu's event loop, right after it shows.
using vk_gancho_menu_t = void (*)(QMenu* menu);
void vk_host_set_gancho_menu(vk_gancho_menu_t gancho);

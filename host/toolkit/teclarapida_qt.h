// Alt shortcuts of buttons and checks. Internal to host/toolkit.
#pragma once

class QWidget;

/// Alt and `tecla` press the button (a QAbstractButton) wherever the focus is
/// in its window, as long as it is visible and enabled; 0 takes it away.
void vk_pon_tecla_rapida(QWidget* boton, char tecla);

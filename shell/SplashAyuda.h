#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::shell {

/// The splash of the help menu: the version, the working company's name and
/// logo, and who developed the installation. It closes itself on its first
/// timer tick (one second), when it loses the focus, and on a click.
void SplashAyuda();
/// The splash's timer in hundredths of a second: 100 unless a test sets
/// another; 0 keeps the splash until a click or a loss of focus.
void setSplashTimer(int centiseconds);

/// The about box "Acerca de QueltoSoft ®": the same information with the
/// maker's contact details, until the person closes it.
void AcercaDe();

const runtime::WindowDescription& splashWindow();
const runtime::WindowDescription& aboutWindow();

}  // namespace kantova::shell

#pragma once

// Makes every message of the system a modal message box whose text is exactly the
// message, titled with the application's name.
void InstalaCaixaDeMensagem();

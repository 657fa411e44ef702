/*
 * Picks the names and titles the shared tests expect for the program under test by matching
 * PROGRAM_NAME against a fixed table with one row per program.
 */
#include "dock_fixture.h"

// What differs between the programs; PROGRAM_NAME, the program the test binary
// links, picks its row.
const ProgramExpectations& Expected()
{
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // test run.
    static const std::vector<ProgramExpectations> table = {
        {"rud", "DuzoVor", "RidoZazu", "rud1"},
        {"velmor", "CvelmorDoc", "CvelmorView", "velmor1"},
        {"quistal", "CquistalDoc", "CquistalView", "quistal1"},
        {"phase", "RoruraRuz", "DedudeRedi", "phase1"},
        {"dornik", "CMydornikDoc", "CMydornikView", "Mydornik1"},
        {"fembra", "CMyfembraDoc", "CMyfembraView", "Myfembra1"},
        {"salvit", "CMysalvitDoc", "CMysalvitView", "Mysalvit1"},
        {"toruna", "CMytorunaDoc", "CMytorunaView", "Mytoruna1"},
        {"marvek", "CMymarvekDoc", "CMymarvekView", "Mymarvek1"},
    };
    for (const ProgramExpectations& row : table) {
        if (row.name == PROGRAM_NAME) return row;
    }
    // A PROGRAM_NAME that matches no row falls back to the first row, so the mismatch shows up in
    // the tests' own comparisons.
    return table.front();
}

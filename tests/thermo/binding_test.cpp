// The binding against small stand-in libraries built beside this test.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "thermo/refprop_binding.h"

namespace {

using thermo::SymbolStyle;

const std::string kFakeDir = FAKE_REFPROP_DIR;

// True while the dynamic loader still holds the library.
bool stillMapped(const std::string& file)
{
    // With RTLD_NOLOAD, dlopen returns a handle only for a library already in the process and
    // never loads one. The reference it takes is dropped at once, so the probe leaves the mapping
    // as it was.
    void* handle = dlopen((kFakeDir + "/" + file).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// Counts the non-null slots among all kRoutineCount entries of the process-wide table. A result of
// 0 shows that every slot was cleared.
int boundEntries()
{
    int count = 0;
    for (std::size_t i = 0; i < thermo::kRoutineCount; ++i)
        if (thermo::refpropRoutines().entry(i)) ++count;
    return count;
}

class Binding : public ::testing::Test {
protected:
    // Unloading after every test keeps the process-wide binding from carrying into the next test.
    // This relies on unload succeeding even when nothing is loaded.
    void TearDown() override
    {
        std::string err;
        EXPECT_TRUE(thermo::unload_REFPROP(err)) << err;
    }
    std::string err;
};

struct StyleCase {
    const char* label;
    const char* file;
    SymbolStyle style;
    int exported;  // how many table entries the library provides
};

class BindingStyle : public Binding, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(BindingStyle, BindsEveryExportInTheStyleOfItsSetupRoutine)
{
    const StyleCase& c = GetParam();
    ASSERT_TRUE(thermo::load_REFPROP(err, kFakeDir, c.file)) << err;
    EXPECT_EQ(thermo::refpropSymbolStyle(), c.style);
    EXPECT_EQ(boundEntries(), c.exported);
    const thermo::RoutineTable& table = thermo::refpropRoutines();
    EXPECT_NE(table.SETUPdll(), nullptr);
    EXPECT_NE(table.SETPATHdll(), nullptr);
    EXPECT_NE(table.SETFLUIDSdll(), nullptr);
    EXPECT_NE(table.SETMIXTUREdll(), nullptr);
    EXPECT_NE(table.SATTdll(), nullptr);
    EXPECT_NE(table.TPFLSHdll(), nullptr);
    // ABFL1dll is found by its index, and its slot must stay null for both libraries.
    EXPECT_EQ(table.entry(thermo::routineIndex("ABFL1dll")), nullptr);
    EXPECT_EQ(thermo::refpropVersion(), "fake 1.0");

    // After unload, the version reads empty, every slot is null and the loader no longer maps the
    // file. So unloading both clears the table and closes the handle.
    ASSERT_TRUE(thermo::unload_REFPROP(err)) << err;
    EXPECT_FALSE(thermo::refpropLoaded());
    EXPECT_EQ(thermo::refpropVersion(), "");
    EXPECT_EQ(boundEntries(), 0);
    EXPECT_FALSE(stillMapped(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Fakes, BindingStyle,
    ::testing::Values(StyleCase{"Exact", FAKE_EXACT_FILE, SymbolStyle::Exact, 8},
                      StyleCase{"Underscore", FAKE_UNDERSCORE_FILE,
                                SymbolStyle::LowerCaseUnderscore, 7}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Binding, TableHoldsEveryRoutineOnceWithSetupFirst)
{
    // SETUPdll must come first. For each i, routineIndex must map kRoutineNames[i] back to i. A
    // duplicated name would fail this, because its second position would map to the first.
    EXPECT_EQ(thermo::kRoutineNames.front(), "SETUPdll");
    EXPECT_EQ(thermo::kRoutineNames.back(), "XMOLEdll");
    for (std::size_t i = 0; i < thermo::kRoutineCount; ++i)
        EXPECT_EQ(thermo::routineIndex(thermo::kRoutineNames[i]), i) << thermo::kRoutineNames[i];
}

TEST_F(Binding, LibraryWithoutSetupRoutineIsRefusedAndFreed)
{
    // The failed load must leave nothing behind: no loaded flag, no mapping, no bound slot. The
    // exact library then loads normally.
    EXPECT_FALSE(thermo::load_REFPROP(err, kFakeDir, FAKE_NO_SETUP_FILE));
    EXPECT_EQ(err,
              "There was an error setting the REFPROP function pointers, check types and names in "
              "header file.");
    EXPECT_FALSE(thermo::refpropLoaded());
    EXPECT_FALSE(stillMapped(FAKE_NO_SETUP_FILE));
    EXPECT_EQ(boundEntries(), 0);

    ASSERT_TRUE(thermo::load_REFPROP(err, kFakeDir, FAKE_EXACT_FILE)) << err;
    EXPECT_EQ(boundEntries(), 8);
}

TEST_F(Binding, SecondLoadKeepsTheFirstBinding)
{
    ASSERT_TRUE(thermo::load_REFPROP(err, kFakeDir, FAKE_EXACT_FILE)) << err;
    // The second load reports success but neither rebinds nor maps the new file, so the style
    // stays Exact.
    EXPECT_TRUE(thermo::load_REFPROP(err, kFakeDir, FAKE_UNDERSCORE_FILE));
    EXPECT_EQ(thermo::refpropSymbolStyle(), SymbolStyle::Exact);
    EXPECT_FALSE(stillMapped(FAKE_UNDERSCORE_FILE));
}

TEST_F(Binding, UnloadWithNothingLoadedSucceeds)
{
    EXPECT_TRUE(thermo::unload_REFPROP(err));
    // A second call checks that unloading with nothing loaded can be repeated.
    EXPECT_TRUE(thermo::unload_REFPROP(err));
}

TEST_F(Binding, BindingWithNothingLoadedIsRefused)
{
    EXPECT_FALSE(thermo::bind_REFPROP_functions(err));
    EXPECT_EQ(err,
              "REFPROP is not loaded, make sure you call this function after loading the library "
              "using load_REFPROP.");
    // With nothing loaded, resolving a symbol also returns null instead of failing.
    EXPECT_EQ(thermo::resolve_REFPROP_symbol("SETUPdll", SymbolStyle::Exact), nullptr);
}

TEST_F(Binding, SymbolsAreSpeltInTheRequestedStyle)
{
    ASSERT_TRUE(thermo::load_REFPROP(err, kFakeDir, FAKE_UNDERSCORE_FILE)) << err;
    // The underscore library answers only to the lower-case-underscore spelling. Both the exact
    // and the plain lower-case spellings miss.
    EXPECT_EQ(thermo::resolve_REFPROP_symbol("SATTdll", SymbolStyle::Exact), nullptr);
    EXPECT_EQ(thermo::resolve_REFPROP_symbol("SATTdll", SymbolStyle::LowerCase), nullptr);
    EXPECT_NE(thermo::resolve_REFPROP_symbol("SATTdll", SymbolStyle::LowerCaseUnderscore), nullptr);
}

TEST_F(Binding, DirectoryWithTrailingSeparatorGetsNoSecondOne)
{
    // The trailing "/" must not produce a doubled separator in the path tried.
    EXPECT_TRUE(thermo::load_REFPROP(err, kFakeDir + "/", FAKE_EXACT_FILE)) << err;
    ASSERT_TRUE(thermo::unload_REFPROP(err));

    // A backslash is an ordinary file-name character here, so that directory
    // does not exist; the loader's message shows the path that was tried.
    EXPECT_FALSE(thermo::load_REFPROP(err, "no-such-dir\\", "librefprop.so"));
    EXPECT_NE(err.find("no-such-dir\\librefprop.so"), std::string::npos) << err;
}

TEST_F(Binding, MissingLibraryNamesItAndTheLoaderReason)
{
    struct {
        std::string name, shown;
    } cases[] = {{"libabsent.so", "libabsent.so"}, {"", "librefprop.so"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(thermo::load_REFPROP(err, kFakeDir + "/absent", c.name));
        const std::string head = "Could not load REFPROP (" + c.shown + ") due to: ";
        const std::string tail =
            ". Make sure the library is in your system search path. In case you run 64bit Windows "
            "and you have a REFPROP license, try installing the 64bit DLL from NIST. ";
        // The size is asserted before substr, so a short message fails the test instead of being
        // sliced out of range.
        ASSERT_GT(err.size(), head.size() + tail.size()) << err;
        EXPECT_EQ(err.substr(0, head.size()), head);
        EXPECT_EQ(err.substr(err.size() - tail.size()), tail);
        // The dynamic loader's own reason must sit between the fixed head and tail.
        EXPECT_NE(err.find("cannot open shared object file"), std::string::npos) << err;
        EXPECT_FALSE(thermo::refpropLoaded());
    }
}

}  // namespace

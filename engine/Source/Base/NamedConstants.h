// Named constants: program-wide values declared once as static objects and
// overridable without a rebuild by a line in the INI file "<name>.txt" next to
// the executable, section "Constants", key = the constant's name (any case).
//
//   static IntConstantDescriptor LAUNCH_SURVEY(L"LAUNCH_SURVEY");
//   LoadConstants(L"constants", executableFolder);   // once, at start-up
//   if (LAUNCH_SURVEY.GetValue()) ...
//
// Nothing is reported: a missing file, section, key or empty value leaves the
// constant at its current value. Values are cut to 1,023 characters.
// Registration happens during static initialisation, loading on the UI thread.
#pragma once

#include <string>

namespace Brantle
{
class ConstantDescriptor
{
public:
    // Appends this constant to the process-wide list (never removed again, so
    // constants must live as long as the program: declare them static).
    explicit ConstantDescriptor(const std::wstring& name);
    virtual ~ConstantDescriptor() = default;
    ConstantDescriptor(const ConstantDescriptor&) = delete;
    ConstantDescriptor& operator=(const ConstantDescriptor&) = delete;

    const std::wstring& GetName() const { return m_name; }
    // Takes the value from the file's (non-empty) text.
    virtual void Parse(const wchar_t* text) = 0;

private:
    std::wstring m_name;
};

// 0 until parsed; text without a number parses as 0.
class IntConstantDescriptor : public ConstantDescriptor
{
public:
    explicit IntConstantDescriptor(const std::wstring& name) : ConstantDescriptor(name) {}
    void Parse(const wchar_t* text) override;
    int GetValue() const { return m_value; }

private:
    int m_value = 0;
};

// Empty until parsed; the text is kept as it is.
class StringConstantDescriptor : public ConstantDescriptor
{
public:
    explicit StringConstantDescriptor(const std::wstring& name) : ConstantDescriptor(name) {}
    void Parse(const wchar_t* text) override { m_value = text; }
    std::wstring GetValue() const { return m_value; }

private:
    std::wstring m_value;
};

// Reads "<name>.txt" in folder (the executable's folder, as the application
// knows it) into every registered constant.
void LoadConstants(const wchar_t* name, const std::wstring& folder);
// The same from a file given by its full path.
void LoadConstantsFromFile(const std::wstring& path);
} // namespace Brantle

// A request to play one Flash movie: which file, what to hand to it and how
// it plays. A plain value; copying copies every field.
#pragma once

#include <string>

namespace Quillbeck
{
class FlashMovieSettings
{
public:
    // The movie's file name without extension, found anywhere below the
    // executable's folder.
    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    // ".swf" unless set.
    const std::wstring& GetExtension() const { return m_extension; }
    void SetExtension(std::wstring extension) { m_extension = std::move(extension); }

    // The text handed to the movie as its "_root" variable; setting it also
    // asks for it to be sent.
    const std::wstring& GetVariableText() const { return m_variableText; }
    void SetVariableText(std::wstring text)
    {
        m_variableText = std::move(text);
        m_sendVariable = true;
    }
    bool GetSendVariable() const { return m_sendVariable; }

    // A number handed to the movie; setting it also asks for it to be sent.
    int GetIntParameter() const { return m_intParameter; }
    void SetIntParameter(int value)
    {
        m_intParameter = value;
        m_sendIntParameter = true;
    }
    bool GetSendIntParameter() const { return m_sendIntParameter; }

    // True (the default): the movie takes the mouse and the keys; false: they
    // go to the game's screen (the movie screens skip a movie on a click).
    bool GetAcceptInput() const { return m_acceptInput; }
    void SetAcceptInput(bool accept) { m_acceptInput = accept; }

    // Whether the movie's sound is on (default true).
    bool GetAudioEnabled() const { return m_audioEnabled; }
    void SetAudioEnabled(bool enabled) { m_audioEnabled = enabled; }

    // The movie's volume, 0 to 1; setting it also marks it given.
    float GetVolume() const { return m_volume; }
    void SetVolume(float volume)
    {
        m_volume = volume;
        m_hasVolume = true;
    }
    bool HasVolume() const { return m_hasVolume; }

private:
    std::wstring m_name;
    std::wstring m_extension = L".swf";
    std::wstring m_variableText;
    int m_intParameter = 0;
    bool m_acceptInput = true;
    bool m_sendVariable = false;
    bool m_sendIntParameter = false;
    bool m_audioEnabled = true;
    float m_volume = 0.0f;
    bool m_hasVolume = false;
};
} // namespace Quillbeck

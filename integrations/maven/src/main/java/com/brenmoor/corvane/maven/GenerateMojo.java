package com.brenmoor.corvane.maven;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

import org.apache.maven.plugin.AbstractMojo;
import org.apache.maven.plugin.MojoExecutionException;
import org.apache.maven.plugin.MojoFailureException;
import org.apache.maven.plugins.annotations.LifecyclePhase;
import org.apache.maven.plugins.annotations.Mojo;
import org.apache.maven.plugins.annotations.Parameter;

/**
 * Generates the launchers of a Corvane project by running corvanec. The plugin bundles no tools: corvanec
 * brings its own resource compiler and linker, so the build works on any host corvanec runs on.
 */
@Mojo(name = "generate", defaultPhase = LifecyclePhase.PACKAGE, threadSafe = true)
public class GenerateMojo extends AbstractMojo {
    private static final String GeneratedPrefix = "Corvane executable generated: ";

    /** The Corvane project file (.cvp). */
    @Parameter(property = "corvane.projectFile", required = true)
    private File projectFile;

    /** Project keys and their values for this build, passed to corvanec as --set KEY=VALUE. */
    @Parameter
    private Map<String, String> overrides;

    /** The build's version text, passed as --app-version; empty: the project's own version resource. */
    @Parameter(property = "corvane.appVersion", defaultValue = "${project.version}")
    private String appVersion;

    /** The corvanec program: a path, or a name looked up on PATH. */
    @Parameter(property = "corvane.corvanec", defaultValue = "corvanec")
    private String corvanec;

    /** Skips the generation. */
    @Parameter(property = "corvane.skip", defaultValue = "false")
    private boolean skip;

    @Override
    public void execute() throws MojoExecutionException, MojoFailureException {
        if (skip) {
            getLog().info("Corvane launcher generation skipped.");
            return;
        }
        final List<String> command = commandLine();
        getLog().debug("Running " + command);
        final Result result = run(command);
        if (result.status != 0)
            throw new MojoFailureException("corvanec failed with exit status " + result.status + ":\n" + result.output);
        for (String line : result.output.split("\r?\n")) {
            if (line.startsWith(GeneratedPrefix))
                getLog().info("Launcher written: " + line.substring(GeneratedPrefix.length()));
            else if (line.startsWith("Warning: "))
                getLog().warn(line.substring("Warning: ".length()));
        }
    }

    // Verbose, so that the launchers written can be logged.
    List<String> commandLine() {
        final List<String> command = new ArrayList<>();
        command.add(corvanec);
        command.add("-v");
        if (appVersion != null && !appVersion.isEmpty()) {
            command.add("--app-version");
            command.add(appVersion);
        }
        if (overrides != null) {
            for (Map.Entry<String, String> entry : new TreeMap<>(overrides).entrySet()) {
                command.add("--set");
                command.add(entry.getKey() + "=" + (entry.getValue() == null ? "" : entry.getValue()));
            }
        }
        command.add(projectFile.getAbsolutePath());
        return command;
    }

    private static final class Result {
        final int status;
        final String output;

        Result(int status, String output) {
            this.status = status;
            this.output = output;
        }
    }

    private static Result run(List<String> command) throws MojoExecutionException {
        final ProcessBuilder builder = new ProcessBuilder(command).redirectErrorStream(true);
        // The project's relative paths mean the same as in the editor, which generates from there.
        builder.directory(new File(command.get(command.size() - 1)).getParentFile());
        try {
            final Process process = builder.start();
            final String output = readAll(process.getInputStream());
            return new Result(process.waitFor(), output);
        } catch (IOException error) {
            throw new MojoExecutionException("Cannot run " + command.get(0) + ": " + error.getMessage(), error);
        } catch (InterruptedException error) {
            Thread.currentThread().interrupt();
            throw new MojoExecutionException("Interrupted while running " + command.get(0), error);
        }
    }

    private static String readAll(InputStream stream) throws IOException {
        final ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        final byte[] buffer = new byte[8192];
        for (int count; (count = stream.read(buffer)) > 0;) bytes.write(buffer, 0, count);
        return new String(bytes.toByteArray(), StandardCharsets.UTF_8);
    }
}

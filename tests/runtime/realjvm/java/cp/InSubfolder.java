package cp;

public class InSubfolder {}
